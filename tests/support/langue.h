// The desktop's language for one test: sets LC_ALL, LC_MESSAGES and LANG
// (null unsets one) and puts back what the process had when it goes. On
// Windows, where the desktop's language is not in these variables, the
// language they say is handed to the platform as the desktop's.
//
//   tavlotest::Langue fr(nullptr, nullptr, "fr_FR.UTF-8");   // a French desktop
#pragma once

#include <cstdlib>
#include <optional>
#include <string>

#include "platform/services.h"

namespace tavlotest {

class Langue {
public:
  Langue(const char* lcall, const char* lcmessages, const char* lang) {
    const char* valeurs[3] = {lcall, lcmessages, lang};
    for (int k = 0; k < 3; ++k) {
      if (const char* v = std::getenv(NOMS[k])) avant_[k] = v;
      fixe(NOMS[k], valeurs[k]);
    }
#ifdef _WIN32
    tavlo::simulebureau(tavlo::localefrancaise(lcall, lcmessages, lang));
#endif
  }
  Langue(const Langue&) = delete;
  Langue& operator=(const Langue&) = delete;
  ~Langue() {
    for (int k = 0; k < 3; ++k) fixe(NOMS[k], avant_[k] ? avant_[k]->c_str() : nullptr);
#ifdef _WIN32
    tavlo::simulebureau(std::nullopt);
#endif
  }

private:
  static constexpr const char* NOMS[3] = {"LC_ALL", "LC_MESSAGES", "LANG"};
  static void fixe(const char* nom, const char* valeur) {
#ifdef _WIN32
    // An empty value removes the variable there.
    _putenv_s(nom, valeur != nullptr ? valeur : "");
#else
    if (valeur != nullptr)
      ::setenv(nom, valeur, 1);
    else
      ::unsetenv(nom);
#endif
  }
  std::optional<std::string> avant_[3];
};

}  // namespace tavlotest
