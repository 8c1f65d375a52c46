// The kitten is drawn with green fur and blue eyes. Pixels near those key colours take the player's hue and
// keep their own shading; the brightness offset (in hundredths, -80 darkens to a fifth) also mutes the colour
// when it darkens, so the darkest choices read as charcoal and grey rather than as dark red.
varying lowp vec4 v_fragmentColor;
varying mediump vec2 v_texCoord;
uniform sampler2D u_texture;

uniform vec3 v_furColorToReplace;
uniform vec3 v_furColorThreshold;
uniform float f_furHue;
uniform float f_furDeltaBrightness;
uniform vec3 v_eyesColorToReplace;
uniform vec3 v_eyesColorThreshold;
uniform float f_eyesHue;
uniform float f_eyesDeltaBrightness;

vec3 rgbToHsv(vec3 c) {
    vec4 k = vec4(0.0, -1.0 / 3.0, 2.0 / 3.0, -1.0);
    vec4 p = mix(vec4(c.bg, k.wz), vec4(c.gb, k.xy), step(c.b, c.g));
    vec4 q = mix(vec4(p.xyw, c.r), vec4(c.r, p.yzx), step(p.x, c.r));
    float d = q.x - min(q.w, q.y);
    float e = 1.0e-10;
    return vec3(abs(q.z + (q.w - q.y) / (6.0 * d + e)), d / (q.x + e), q.x);
}

vec3 hsvToRgb(vec3 c) {
    vec3 p = abs(fract(c.xxx + vec3(1.0, 2.0 / 3.0, 1.0 / 3.0)) * 6.0 - 3.0);
    return c.z * mix(vec3(1.0), clamp(p - 1.0, 0.0, 1.0), c.y);
}

vec3 recolor(vec3 rgb, float hue, float deltaBrightness) {
    vec3 hsv = rgbToHsv(rgb);
    float k = clamp(1.0 + deltaBrightness / 100.0, 0.0, 2.0);
    hsv.x = fract(hue / 360.0);
    hsv.y = hsv.y * min(k, 1.0);
    hsv.z = clamp(hsv.z * k, 0.0, 1.0);
    return hsvToRgb(hsv);
}

bool near(vec3 rgb, vec3 key, vec3 threshold) {
    return all(lessThan(abs(rgb - key), threshold));
}

void main() {
    vec4 texel = texture2D(u_texture, v_texCoord);
    // Pictures are premultiplied: compare and recolour the colour itself, then premultiply again.
    vec3 rgb = texel.a > 0.0 ? texel.rgb / texel.a : texel.rgb;
    if (near(rgb, v_furColorToReplace, v_furColorThreshold)) {
        rgb = recolor(rgb, f_furHue, f_furDeltaBrightness);
    } else if (near(rgb, v_eyesColorToReplace, v_eyesColorThreshold)) {
        rgb = recolor(rgb, f_eyesHue, f_eyesDeltaBrightness);
    }
    gl_FragColor = vec4(rgb * texel.a, texel.a) * v_fragmentColor;
}
