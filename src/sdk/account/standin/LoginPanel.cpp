/*
 * Builds the login dialog and shows or hides it by switching its object on and off. Build wires
 * the buttons to OnConfirm and OnCancel, and Open puts in the texts. A valid confirmation closes
 * the panel and passes the trimmed name and the age to the confirmed callback; with no callback
 * set, the panel just closes.
 */
#include "sdk/account/standin/LoginPanel.h"

#include "engine/text/Parse.h"
#include "sdk/standin/PanelParts.h"
#include "sdk/standin/StandInLanguage.h"

namespace sdk {
namespace {

std::string Trimmed(const std::string& s) {
    const auto first = s.find_first_not_of(" \t");
    // Text of nothing but spaces and tabs becomes empty, which OnConfirm refuses as a name. Inner
    // spaces stay.
    if (first == std::string::npos) return {};
    return s.substr(first, s.find_last_not_of(" \t") - first + 1);
}

}  // namespace

LoginPanel& LoginPanel::Build(engine::GameObject& parent) {
    using namespace parts;
    engine::GameObject& root = Child(parent, "LoginPanel");
    engine::GameObject& dialog = Dialog(root, {1000, 700});
    auto& panel = root.AddComponent<LoginPanel>();
    panel.title = Label(dialog, "Title", "", 56, {0, 270}, {900, 90});
    panel.nameField = AddInputField(dialog, "LoginName", "昵称", {0, 140});
    panel.nameField->SetCharacterLimit(20);
    panel.ageField = AddInputField(dialog, "LoginAge", "年龄", {0, 20});
    panel.ageField->SetCharacterLimit(3);
    panel.message = Label(dialog, "LoginMessage", "", 36, {0, -90}, {900, 70});
    panel.message->SetColor({1, 0.55f, 0.45f, 1});
    engine::Button& confirm = AddButton(dialog, "LoginConfirm", "", {-170, -230});
    confirm.onClick().AddListener(panel, &LoginPanel::OnConfirm);
    panel.confirmLabel = confirm.gameObject().GetComponentInChildren<engine::Text>();
    engine::Button& cancel = AddButton(dialog, "LoginCancel", "", {170, -230});
    cancel.onClick().AddListener(panel, &LoginPanel::OnCancel);
    cancel.SetCancel(true);  // the back key cancels the login too
    panel.cancelLabel = cancel.gameObject().GetComponentInChildren<engine::Text>();
    root.SetActive(false);
    return panel;
}

void LoginPanel::Open() {
    // Clears the complaint of an earlier try; the typed name and age stay in their fields.
    if (message) message->SetText("");
    // The cast also passes over a null graphic, so a missing field or label is skipped.
    auto put = [](engine::Graphic* graphic, const char* cn, const char* en) {
        if (auto* text = dynamic_cast<engine::Text*>(graphic)) text->SetText(StandInLanguage::Pick(cn, en));
    };
    put(title.get(), "TapTap 登录", "TapTap login");
    put(nameField ? nameField->placeholder() : nullptr, "昵称", "Nickname");
    put(ageField ? ageField->placeholder() : nullptr, "年龄", "Age");
    put(confirmLabel.get(), "登录", "Log in");
    put(cancelLabel.get(), "取消", "Cancel");
    gameObject().SetActive(true);
}

void LoginPanel::Close() {
    gameObject().SetActive(false);
}

bool LoginPanel::isOpen() const {
    return gameObject().activeSelf();
}

void LoginPanel::OnConfirm() {
    const std::string name = nameField ? Trimmed(nameField->text()) : std::string();
    auto age = engine::ParseInt(ageField ? Trimmed(ageField->text()) : std::string());
    if (name.empty()) {
        if (message) message->SetText(StandInLanguage::Pick("请输入昵称", "Please enter a nickname"));
        return;
    }
    // Text that is no number and a number out of range get the same message. The range is needed
    // because 999 fits the field's three characters.
    if (!age || *age < 1 || *age > kMaxAge) {
        if (message) message->SetText(StandInLanguage::Pick("请输入正确的年龄", "Please enter a valid age"));
        return;
    }
    // Closed before the callback runs, so a callback that opens the panel again is not undone.
    Close();
    if (confirmed) confirmed(name, *age);
}

void LoginPanel::OnCancel() {
    Close();
    if (cancelled) cancelled();
}

}  // namespace sdk
