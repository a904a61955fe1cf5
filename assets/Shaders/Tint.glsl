uniform vec4 _Black;      // What black is drawn as.
uniform vec4 _FillColor;  // Covers the picture as far as _FillPhase says, for a flash or a silhouette.
uniform float _FillPhase;

vec4 Shade(vec4 color) {
  vec3 lifted = color.rgb + (color.a - color.rgb) * _Black.rgb;
  return vec4(mix(lifted, _FillColor.rgb * color.a, _FillPhase), color.a);
}
