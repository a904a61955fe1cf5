uniform vec4 boxes[16];  // Left, bottom, right and top, in the window's pixels from the bottom left.
uniform vec2 size;

const vec2 kCorners[6] = vec2[](vec2(0, 0), vec2(1, 0), vec2(0, 1), vec2(0, 1), vec2(1, 0), vec2(1, 1));

// Two triangles for each box.
void main() {
  vec4 box = boxes[gl_VertexID / 6];
  vec2 at = mix(box.xy, box.zw, kCorners[gl_VertexID % 6]);
  gl_Position = vec4(at / size * 2.0 - 1.0, 0.0, 1.0);
}
