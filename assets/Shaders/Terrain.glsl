uniform vec4 _LightDirection;
uniform vec4 _LightColor;
uniform vec4 _AmbientColor;
uniform vec4 _LowColor;
uniform vec4 _HighColor;
uniform float _HeightLow;   // Where the ground takes _LowColor,
uniform float _HeightHigh;  // and where it takes _HighColor.
uniform sampler2D _FOWTex;
uniform vec4 _FOWRect;      // The ground the fog texture covers: x, z of its corner, then its width and depth.
uniform vec4 _FogColor;
uniform float _Grain;       // Above 0, the ground is mottled by that much, so that a plain reads as earth.

float GrainHash(vec2 p) { return fract(sin(dot(p, vec2(127.1, 311.7))) * 43758.5453); }

float GrainNoise(vec2 p) {
  vec2 i = floor(p);
  vec2 f = fract(p);
  f = f * f * (3.0 - 2.0 * f);
  return mix(mix(GrainHash(i), GrainHash(i + vec2(1.0, 0.0)), f.x),
             mix(GrainHash(i + vec2(0.0, 1.0)), GrainHash(i + vec2(1.0, 1.0)), f.x), f.y);
}

// Ground tinted by its height and lit, under the fog of war: the red of "_FOWTex", whose rows
// run from the low z, is 1 where the ground has been seen. Without a fog rectangle the ground is clear.
vec4 Shade(vec4 color) {
  vec3 normal = normalize(cross(dFdx(world), dFdy(world)));
  if (normal.y < 0.0) normal = -normal;
  float span = max(_HeightHigh - _HeightLow, 0.001);
  float high = clamp((world.y - _HeightLow) / span, 0.0, 1.0);
  vec3 ground = color.rgb;
  if (_HighColor.a > 0.0) ground *= mix(_LowColor.rgb, _HighColor.rgb, high);
  if (_Grain > 0.0) {
    float grain = GrainNoise(world.xz * 0.45) + 0.5 * GrainNoise(world.xz * 1.9) - 0.75;
    ground *= 1.0 + _Grain * grain;
  }
  vec3 light;
  if (_LightDirection.a > 0.0) {
    light = _AmbientColor.rgb + _LightColor.rgb * max(dot(normal, normalize(_LightDirection.xyz)), 0.0);
  } else {
    light = vec3(0.7 + 0.35 * dot(normal, normalize(vec3(-0.35, 0.85, -0.4))));
  }
  vec3 shaded = ground * light;
  if (_FOWRect.z > 0.0) {
    vec2 at = (world.xz - _FOWRect.xy) / _FOWRect.zw;
    float seen = texture(_FOWTex, at).r;
    // Under the fog only the lie of the land shows, faintly.
    vec3 fogged = _FogColor.rgb * (0.75 + 0.35 * light.r);
    shaded = mix(fogged, shaded, seen);
  }
  return vec4(shaded * color.a, color.a);
}
