uniform highp sampler2D picture;
uniform bool toWindow;

out vec4 result;

// Texel for pixel: a picture holds its top row first, and the window its bottom row.
void main() {
  ivec2 pixel = ivec2(gl_FragCoord.xy);
  if (toWindow) pixel.y = textureSize(picture, 0).y - 1 - pixel.y;
  result = texelFetch(picture, pixel, 0);
}
