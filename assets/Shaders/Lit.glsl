uniform vec4 _EmissionColor;

// Flat faces under one fixed light from above; meshes need no normals.
vec4 Shade(vec4 color) {
  vec3 normal = normalize(cross(dFdx(world), dFdy(world)));
  float light = 0.7 + 0.35 * dot(normal, normalize(vec3(-0.35, 0.85, -0.4)));
  return vec4(color.rgb * light + _EmissionColor.rgb * color.a, color.a);
}
