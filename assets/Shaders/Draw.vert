layout(location = 0) in vec3 position;
layout(location = 1) in vec2 texturePosition;
layout(location = 2) in vec4 color;
layout(location = 3) in vec4 flags;  // Texture slot, additive, straight alpha.

uniform mat4 viewProjection;

out vec2 uv;
out vec3 world;
out vec4 tint;
flat out vec4 mode;

// Textures and targets hold their top row first, so both are turned over here.
void main() {
  uv = vec2(texturePosition.x, 1.0 - texturePosition.y);
  world = position;
  tint = vec4(color.rgb * color.a, color.a);
  mode = flags;
  gl_Position = viewProjection * vec4(position, 1.0);
  gl_Position.y = -gl_Position.y;
}
