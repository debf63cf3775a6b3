/*
 * Writes translated texts into strings owned elsewhere and keeps their addresses, so those strings
 * must neither move nor die before the last retranslate().
 */
#include "platform/core/translated_texts.h"

#include "platform/core/translate.h"

namespace platform {

void TranslatedTexts::bind(std::string& text, const char* msgid, std::string before,
                           std::string after) {
  bound_.push_back({&text, msgid, std::move(before), std::move(after)});
  write(bound_.back());
}

void TranslatedTexts::retranslate() const {
  for (const Bound& bound : bound_) write(bound);
}

void TranslatedTexts::write(const Bound& bound) {
  *bound.text = bound.before + tr(bound.msgid) + bound.after;
}

}  // namespace platform
