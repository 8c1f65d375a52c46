// The kitten's pictures draw the fur in greens whose red equals their blue, and the irises in blues whose red
// equals their green. Each pixel gives up its share of a key colour (how far the key's channel rises above the
// strongest other channel) and the chosen colour takes its place in the same amount. Shading stays, and a pixel
// that is half fur and half outline takes half the coat, so no key colour is left as a fringe. The pictures are
// premultiplied and so is the share, which keeps transparent edges right without dividing by alpha.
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

// The chosen colour at full share. Hue in degrees, where 0 is uncoloured: the charcoal and grey coats. The
// brightness offset scales the value by e^(offset / 75) down to the charcoal coat's own -80; beyond it, where
// only dusk and night take the charcoal coat, it scales far more gently, so that its stripes and lines still
// read by night. A yellow coat that dusk or night darkens deepens towards amber, as gold does in the shade,
// rather than into the olive that a dimmed yellow becomes.
vec3 coat(float hue, float delta) {
    float saturation = abs(hue) < 0.5 ? 0.0 : 0.66;
    float value = min(1.0, exp(max(delta, -80.0) / 75.0 + min(delta + 80.0, 0.0) / 200.0));
    float amber = saturation > 0.0 ? (1.0 - value) * clamp(1.0 - abs(hue - 45.0) / 20.0, 0.0, 1.0) : 0.0;
    hue -= 24.0 * amber;
    saturation += 0.3 * amber;
    vec3 p = abs(fract(vec3(hue / 360.0) + vec3(1.0, 2.0 / 3.0, 1.0 / 3.0)) * 6.0 - 3.0);
    return value * mix(vec3(1.0), clamp(p - 1.0, 0.0, 1.0), saturation);
}

// The key's share of a premultiplied pixel. Shares down to a quarter of what the tolerance on the key's own
// channel allows are taken whole, which covers the darkest outline and every mixture along it, down to the
// outermost pixels of an edge; fainter shares, from pixels that only brush a key colour, are taken in part.
float share(vec4 texel, vec3 key, vec3 threshold) {
    vec3 others = texel.rgb * (vec3(1.0) - key);
    float own = dot(texel.rgb, key) / max(dot(key, key), 0.0001);
    float amount = max(own - max(max(others.r, others.g), others.b), 0.0);
    float whole = max(0.25 * dot(vec3(1.0) - threshold, key) / max(dot(key, key), 0.0001), 0.01);
    return amount * clamp(amount / max(texel.a, 0.0001) / whole, 0.0, 1.0);
}

void main() {
    vec4 texel = texture2D(u_texture, v_texCoord);
    float fur = share(texel, v_furColorToReplace, v_furColorThreshold);
    float eyes = share(texel, v_eyesColorToReplace, v_eyesColorThreshold);
    vec3 rgb = texel.rgb - fur * v_furColorToReplace - eyes * v_eyesColorToReplace;
    rgb += fur * coat(f_furHue, f_furDeltaBrightness) + eyes * coat(f_eyesHue, f_eyesDeltaBrightness);
    gl_FragColor = vec4(min(rgb, vec3(texel.a)), texel.a) * v_fragmentColor;
}
