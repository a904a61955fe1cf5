uniform sampler2D source;
uniform vec2 tap;

in vec2 uv;

out vec4 result;

void main() {
  vec2 other = vec2(tap.x, -tap.y);
  result = 0.25 * (texture(source, uv - tap) + texture(source, uv + tap) + texture(source, uv - other) +
                   texture(source, uv + other));
}
