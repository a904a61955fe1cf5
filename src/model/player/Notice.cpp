/*
 * Fills a notice from its JSON object; UpdateTime stays the text that came, not a parsed date.
 */
#include "model/player/Notice.h"

#include "engine/core/Json.h"

namespace velkars {

void Notice::SetDataFromJson(const Json& json) {
  ID = json.Int("noticeid");
  Title = json.Text("title");
  Content = json.Text("content");
  Author = json.Text("author");
  UpdateTime = json.Text("updateTime");
  Imgurl = json.Text("imgurl");
}

}  // namespace velkars
