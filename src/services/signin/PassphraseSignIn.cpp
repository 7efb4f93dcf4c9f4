/*
 * Opens a dialog for a name and a passphrase and turns the answer into a sign-in result. Ask
 * creates the dialog and gives it a callback; Confirm and Cancel both end in Answer, which calls
 * that callback and destroys the dialog. The callback stores the user id before it resolves the
 * future, so whoever waits on the future already finds the player logged in.
 */
#include "services/signin/PassphraseSignIn.h"

#include "engine/Vocabulary.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/text/Utf8.h"
#include "services/signin/PassphraseIdentity.h"

namespace Services {
namespace {

class SignInDialog : public Component {
public:
    static void Describe(Schema<SignInDialog>& schema) {
        schema.Required("nameField", &SignInDialog::nameField)
            .Required("passphraseField", &SignInDialog::passphraseField)
            .Required("refusal", &SignInDialog::refusal)
            .Method("Confirm", &SignInDialog::Confirm)
            .Method("Cancel", &SignInDialog::Cancel)
            .Method("EditPassphrase", &SignInDialog::EditPassphrase);
    }

    SignInProvider provider{};
    std::function<void(SignInResult)> onAnswer;

private:
    // The passphrase is all that guards the account.
    static constexpr size_t kShortestPassphrase = 8;

    void OnStart() override { nameField->BeginEditing(); }
    void EditPassphrase() { passphraseField->BeginEditing(); }

    void Confirm() {
        const std::string& passphrase = passphraseField->GetText();
        // Decoded characters are counted, not bytes: four two-byte letters fill eight bytes and
        // are still refused. A refusal leaves the dialog open and the future unresolved.
        if (Trim(nameField->GetText()).empty() || DecodeUtf8(passphrase).size() < kShortestPassphrase) {
            return refusal->SetActive(true);
        }
        std::optional<Identity> identity = DeriveIdentity(provider, nameField->GetText(), passphrase);
        Answer({identity, identity ? "" : "There is not enough memory."});
    }

    void Cancel() { Answer({std::nullopt, "The player cancelled."}); }

    void Answer(SignInResult result) {
        onAnswer(std::move(result));
        // Comes last because it destroys the object that this component belongs to.
        DestroyNow(&Object());
    }

    Ref<InputField> nameField, passphraseField;
    Ref<SceneObject> refusal;
};

const Registered<SignInDialog> registered;

}  // namespace

Future<SignInResult> PassphraseSignIn::Ask(SignInProvider provider) {
    Future<SignInResult> answer;
    auto& dialog = Instantiate(Resources::Template("Sign-In Dialog")).RequireComponent<SignInDialog>();
    // Both fields must be set before the player can answer: calling an empty std::function throws.
    dialog.provider = provider;
    dialog.onAnswer = [this, provider, answer](SignInResult result) {
        // A cancelled or failed attempt leaves an earlier login as it was.
        if (result.identity) (provider == SignInProvider::Social ? social : platform) = result.identity->userId;
        answer.Resolve(std::move(result));
    };
    return answer;
}

Future<std::shared_ptr<const Texture>> PassphraseSignIn::FetchSocialPicture(std::string_view) {
    return Future<std::shared_ptr<const Texture>>::Of(nullptr);
}

Future<CredentialState> PassphraseSignIn::GetPlatformCredentialState(std::string_view userId) {
    return Future<CredentialState>::Of(platform == userId ? CredentialState::Authorized : CredentialState::NotFound);
}

}  // namespace Services
