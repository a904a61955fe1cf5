uniform float _Oilvalue;  // The share of the oil spent, from 0 to 1.
uniform float _Alpha;

// The squad's oil bar: full from the left as far as the oil left, dim beyond.
vec4 Shade(vec4 color) {
  float left = step(uv.x, 1.0 - _Oilvalue);
  vec3 full = mix(vec3(0.93, 0.26, 0.18), vec3(0.98, 0.78, 0.22), clamp((1.0 - _Oilvalue) * 2.0, 0.0, 1.0));
  vec3 shade = mix(vec3(0.12, 0.13, 0.16), full, left) * color.rgb;
  return vec4(shade * _Alpha, color.a * _Alpha);
}
