#pragma once

#include <string>

#include "platform/scene/Component.h"

namespace turf {

class Text;

// The language selector. On the first start the device's language picks the code
// ("ru", "en", "tr", "es", "pt", "fr"; English for anything else) and it is stored under
// "Language"; from then on the stored code decides the name shown. SetLanguage stores a
// new code and reloads the scene, which shows it.
class Language : public Behaviour {
public:
    std::string _ru;
    std::string _en;
    std::string _tr;
    std::string _es;
    std::string _pt;
    std::string _fr;
    Ref<Text> _current;

    void onStart() override;

    void SetLanguage(const std::string& language);

private:
    const std::string& DisplayName(const std::string& code) const;
};

} // namespace turf
