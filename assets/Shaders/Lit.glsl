uniform vec4 _EmissionColor;
uniform vec4 _LightDirection;
uniform vec4 _LightColor;
uniform vec4 _AmbientColor;

// Flat faces, under the scene's light or, without one, a fixed light from above; meshes need no normals.
vec4 Shade(vec4 color) {
  vec3 normal = normalize(cross(dFdx(world), dFdy(world)));
  vec3 light;
  if (_LightDirection.a > 0.0) {
    light = _AmbientColor.rgb + _LightColor.rgb * max(dot(normal, normalize(_LightDirection.xyz)), 0.0);
  } else {
    light = vec3(0.7 + 0.35 * dot(normal, normalize(vec3(-0.35, 0.85, -0.4))));
  }
  return vec4(color.rgb * light + _EmissionColor.rgb * color.a, color.a);
}
