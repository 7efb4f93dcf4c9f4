// A panel for trying out a port's platform sign-in. No scene of the game has it.
#include "app/account/Connectivity.h"
#include "engine/Vocabulary.h"
#include "engine/scene/Component.h"
#include "services/Phone.h"

namespace ZurazUdez {

// Each button's method works by itself: the login and the credential query share no state, and
// their outcome goes to the log.
class SignInWithAppleTest : public Component {
public:
    static void Describe(Schema<SignInWithAppleTest>& schema) {
        schema.Method("Open", &SignInWithAppleTest::Open)
            .Method("Close", &SignInWithAppleTest::Close)
            .Method("LogIn", &SignInWithAppleTest::LogIn)
            .Method("AskCredentialState", &SignInWithAppleTest::AskCredentialState);
    }

    void Open() { Object().SetActive(true); }
    void Close() { Object().SetActive(false); }

private:
    // Sends the probe and drops its future, so nothing here waits for the answer or depends on it.
    void OnStart() override { CheckConnectivity(std::string(kDefaultProbe)); }

    Routine LogIn() {
        // The result is not looked at, so the line below is logged after a failed or cancelled
        // login as well.
        co_await Services::Phone().signIn->LogInToPlatform();
        Log::Info("The platform sign-in has completed");
    }

    Routine AskCredentialState() {
        // Asks about a fixed id, not about the user who has just logged in.
        const auto state = co_await Services::Phone().signIn->GetPlatformCredentialState("<userid>");
        Log::Info("The credential state is {}", EnumName(state));
    }
};

const Registered<SignInWithAppleTest> registered;

}  // namespace ZurazUdez
