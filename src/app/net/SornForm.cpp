/*
 * Joins the pairs and enciphers the copy that EncodeForm took; one value that cannot travel marks
 * the form unsendable for good.
 */
#include "app/net/SornForm.h"

#include "app/net/MaBuSB.h"

namespace velkars {

SornForm& SornForm::AddField(std::string_view key, std::string_view value) {
  sendable_ = sendable_ && CanCarry(value);
  if (!formstr.empty()) formstr += '&';
  formstr.append(key).append("=").append(value);
  return *this;
}

std::vector<std::pair<std::string, std::string>> SornForm::GetEncodeForm() const {
  return {{"data", MaBuSB::strEncryptDES(formstrEncoded)}};
}

}  // namespace velkars
