uniform vec4 _EmissionColor;
uniform vec4 _LightDirection;
uniform vec4 _LightColor;
uniform vec4 _AmbientColor;
uniform float _FogOfWar;  // Above 0, sunk into the fog of war where the ground under it has not been seen.
uniform sampler2D _FOWTex;
uniform vec4 _FOWRect;
uniform vec4 _FogColor;

// Flat faces, under the scene's light or, without one, a fixed light from above; meshes need no normals.
vec4 Shade(vec4 color) {
  vec3 normal = normalize(cross(dFdx(world), dFdy(world)));
  vec3 light;
  if (_LightDirection.a > 0.0) {
    light = _AmbientColor.rgb + _LightColor.rgb * max(dot(normal, normalize(_LightDirection.xyz)), 0.0);
  } else {
    light = vec3(0.7 + 0.35 * dot(normal, normalize(vec3(-0.35, 0.85, -0.4))));
  }
  vec3 shaded = color.rgb * light + _EmissionColor.rgb * color.a;
  if (_FogOfWar > 0.0 && _FOWRect.z > 0.0) {
    float seen = texture(_FOWTex, (world.xz - _FOWRect.xy) / _FOWRect.zw).r;
    shaded = mix(_FogColor.rgb * (0.75 + 0.35 * light.r) * color.a, shaded, seen);
  }
  return vec4(shaded, color.a);
}
