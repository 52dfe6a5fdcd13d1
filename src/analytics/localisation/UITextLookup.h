#pragma once

#include "platform/scene/Component.h"

#include <string>

namespace analytics {

/// Shows the localised text of an authored key on the text of its object.
class UITextLookup : public eng::Component {
public:
    /// Hears when a text has been put in place.
    class IDelegate {
    public:
        virtual ~IDelegate() = default;
        virtual void OnTextLocalised() = 0;
    };

    // Authored.
    std::string m_stringKey;

    /// Looks up a new key; the same key again does nothing.
    void SetText(const std::string& key);
    void SetDelegate(IDelegate* delegate) { m_delegate = delegate; }

protected:
    void OnCreate() override { LookupText(); }

private:
    void LookupText();

    std::string m_prevStringKey;
    IDelegate* m_delegate = nullptr;
};

}  // namespace analytics
