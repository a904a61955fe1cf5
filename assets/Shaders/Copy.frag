uniform highp sampler2D picture;

out vec4 result;

// Texel for pixel: the picture holds its top row first, and the window its bottom row.
void main() {
  ivec2 pixel = ivec2(gl_FragCoord.xy);
  result = texelFetch(picture, ivec2(pixel.x, textureSize(picture, 0).y - 1 - pixel.y), 0);
}
