#pragma once
// The texts of a screen that come from the catalogue, each kept with its message so that a
// change of language writes them all again. The screen owns it, and the elements whose
// texts it writes live as long as the screen.
//
//   texts_.bind(button.text, tr_noop("Resume"));
//   texts_.bind(title.text, tr_noop("PAUSED"), "[center]", "[/center]");
//   texts_.retranslate();  // the player chose another language
#include <string>
#include <vector>

namespace platform {

class TranslatedTexts {
 public:
  /// Writes tr(msgid) between `before` and `after` into `text`, now and at each retranslate().
  void bind(std::string& text, const char* msgid, std::string before = {}, std::string after = {});
  void retranslate() const;

 private:
  struct Bound {
    std::string* text;
    const char* msgid;
    std::string before;
    std::string after;
  };
  static void write(const Bound& bound);

  std::vector<Bound> bound_;
};

}  // namespace platform
