/*
 * Looks up one key in one sheet while the language changes, starting in Spanish; a missing sheet
 * or language must not borrow the text of another language.
 */
#include "framework/localization/Localization.h"

#include "framework/localization/LocalizationSettings.h"
#include "support/EngineTest.h"

namespace Framework::Localization {
namespace {

using Translations = EngineTest;

TEST_F(Translations, FollowTheLanguageAndHaveNoFallback) {
    EXPECT_EQ(GetLocalizedString("LOADING_LOADING", "LOADING"), "Cargando");
    SwitchLanguage("EN");
    EXPECT_EQ(GetLocalizedString("LOADING_LOADING", "LOADING"), "Loading");
    EXPECT_EQ(GetLocalizedString("LOADING_LOADING", "NO_SUCH_SHEET"), "");
    SwitchLanguage("FR");
    EXPECT_EQ(GetLocalizedString("LOADING_LOADING", "LOADING"), "");
}

}  // namespace
}  // namespace Framework::Localization
