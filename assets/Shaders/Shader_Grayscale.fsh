// Pictures of achievements not yet reached: u_shouldGrayscale 0 shows their own colours, 1 shows them grey,
// by the eye's weighting of red, green and blue, a little lifted so that grey art stays readable.
varying lowp vec4 v_fragmentColor;
varying mediump vec2 v_texCoord;
uniform sampler2D u_texture;
uniform float u_shouldGrayscale;

void main() {
    vec4 texel = texture2D(u_texture, v_texCoord);
    float luma = dot(texel.rgb, vec3(0.299, 0.587, 0.114));
    vec3 grey = vec3(luma * 0.85 + 0.12 * texel.a);
    gl_FragColor = vec4(mix(texel.rgb, grey, clamp(u_shouldGrayscale, 0.0, 1.0)), texel.a) * v_fragmentColor;
}
