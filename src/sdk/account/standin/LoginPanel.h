#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

namespace sdk {

// The account stand-in's login screen: a name, an age, "登录" (LoginConfirm) and "取消"
// (LoginCancel), in English when the stand-ins speak it. A confirmation with a blank name or an age that is
// not a whole number from 1 to 150 shows why and stays open.
class LoginPanel final : public engine::ComponentT<LoginPanel> {
public:
    static constexpr int kMaxAge = 150;

    engine::Handle<engine::InputField> nameField;
    engine::Handle<engine::InputField> ageField;
    engine::Handle<engine::Text> message;
    // The screen's own texts, put in the stand-ins' language each time it opens.
    engine::Handle<engine::Text> title;
    engine::Handle<engine::Text> confirmLabel;
    engine::Handle<engine::Text> cancelLabel;
    std::function<void(const std::string& name, int age)> confirmed;
    std::function<void()> cancelled;

    // The panel, switched off, under `parent`.
    static LoginPanel& Build(engine::GameObject& parent);

    void Open();
    void Close();
    bool isOpen() const;

    void OnConfirm();
    void OnCancel();
};

}  // namespace sdk
