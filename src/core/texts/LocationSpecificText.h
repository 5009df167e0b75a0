/*
 * Declares a location's dialogue as named fields generated from one macro list. The list is
 * expanded twice with different meanings for LINE and LIST: in the class body it declares the
 * fields and their keys, and in entries() it pairs each field's name with its address. One row
 * therefore supplies the field, the key and the entry, and they cannot drift apart. The fields
 * hold only table and entry names; turning them into text is left to the code that reads them,
 * such as LocalExtension::value. Every row but the last needs its trailing backslash, or the list
 * ends early.
 */
#pragma once

#include "platform/locale/LocalizedString.h"

#include <string>
#include <string_view>
#include <vector>

// Every entry in declaration order: LINE(name) for a single line, LIST(name, lines) for a
// conversation of that many lines. Location content reads the fields by these names.
#define GAME_LOCATION_SPECIFIC_TEXT_ENTRIES(LINE, LIST)                                                      \
    LINE(sheriffTalksForMoreLevels)                                                                          \
    LINE(speechFromThePhone)                                                                                 \
    LINE(momSpeech)                                                                                          \
    LINE(boySpeaksFromTV_DVD)                                                                                \
    LINE(sheriffSpeechAfterTV)                                                                               \
    LINE(momSpeechAfterTV)                                                                                   \
    LINE(sheriffAsks_1)                                                                                      \
    LINE(boyAnswers_1)                                                                                       \
    LINE(sheriffAsks_2)                                                                                      \
    LINE(boyAnswers_2)                                                                                       \
    LINE(sheriffThanks)                                                                                      \
    LINE(billyToSheriff_1)                                                                                   \
    LINE(sheriffToBilly_2)                                                                                   \
    LINE(billyToSheriff_2)                                                                                   \
    LINE(yes)                                                                                                \
    LINE(no)                                                                                                 \
    LINE(question_1)                                                                                         \
    LINE(question_2)                                                                                         \
    LINE(question_3)                                                                                         \
    LINE(sheriff_1)                                                                                          \
    LINE(oldMan_1)                                                                                           \
    LINE(sheriff_2)                                                                                          \
    LINE(oldMan_2)                                                                                           \
    LINE(sheriffSaysToSimon_1)                                                                               \
    LINE(simonSays_1)                                                                                        \
    LINE(sheriffSaysToSimon_2)                                                                               \
    LINE(simonSays_2)                                                                                        \
    LINE(sheriffSaysToPunk_1)                                                                                \
    LINE(punkSays_1)                                                                                         \
    LINE(sheriffSaysToPunk_2)                                                                                \
    LINE(punkSays_2)                                                                                         \
    LINE(sheriffSaysToPunk_3)                                                                                \
    LINE(punkSays_3)                                                                                         \
    LINE(sheriffSaysToLirri1)                                                                                \
    LINE(lirriSays1)                                                                                         \
    LINE(sheriffSaysToLirri2)                                                                                \
    LINE(lirriSays2)                                                                                         \
    LINE(sheriffSaysToLirri3)                                                                                \
    LINE(lirriSays3)                                                                                         \
    LINE(sheriffSaysToLirri4)                                                                                \
    LINE(lirriSays4)                                                                                         \
    LINE(sheriffSaysToLirri5)                                                                                \
    LINE(sheriffSaysToLirri11)                                                                               \
    LINE(lirriSays11)                                                                                        \
    LINE(sheriffSaysToLirri22)                                                                               \
    LINE(lirriSays22)                                                                                        \
    LINE(sheriffSaysToLirri33)                                                                               \
    LINE(lirriSays33)                                                                                        \
    LINE(sheriffSaysToLirri44)                                                                               \
    LINE(lirriSays44)                                                                                        \
    LINE(sheriffSaysToLirri55)                                                                               \
    LINE(lirriSays55)                                                                                        \
    LINE(sheriffSaysToLirri66)                                                                               \
    LINE(dominoHint)                                                                                         \
    LINE(dominoLoseText)                                                                                     \
    LINE(dominoWinText)                                                                                      \
    LINE(tolvanSpeaksFromTapePortal)                                                                         \
    LINE(sheriffSpeaksBeforeCodeItem)                                                                        \
    LINE(philSpeaks_1)                                                                                       \
    LINE(tolvanSpeaks_1)                                                                                     \
    LINE(philSpeaks_2)                                                                                       \
    LINE(tolvanSpeaks_2)                                                                                     \
    LINE(philSpeaks_3)                                                                                       \
    LINE(tolvanSpeaks_3)                                                                                     \
    LINE(philSpeaks_4)                                                                                       \
    LINE(tolvanSpeaks_4)                                                                                     \
    LINE(philSpeaks_5)                                                                                       \
    LINE(tolvanSpeaks_5)                                                                                     \
    LINE(voiceFromCassetteBunkerPreq)                                                                        \
    LIST(sheriffAndRadadConversation, 4)                                                                     \
    LINE(radadStartSpeechCellar)                                                                             \
    LINE(radadRejectExchange)                                                                                \
    LINE(radadAcceptsExchangeCellar)                                                                         \
    LINE(sheriffSaysAfterChangeCloths)                                                                       \
    LIST(radadSheriffConversationInCellar, 4)                                                                \
    LIST(sheriffAndWaldoConversation, 4)                                                                     \
    LINE(waldoToSherifLast)                                                                                  \
    LIST(sheriffAndWaldosMotherConversation, 4)                                                              \
    LINE(waldosMotherToSherifAfterMiniGame)                                                                  \
    LIST(sheriffAndWaldoConversationInPrison, 4)                                                             \
    LIST(sheriffWaldoConversationInBattleStart, 4)                                                           \
    LINE(waldoToSheroffBeforeBattle)                                                                         \
    LINE(SheriffSpeaksAfterWiningBattle)                                                                     \
    LIST(sheriffTolvanConversationInBattle, 4)                                                               \
    LIST(RadadTpSherifDeathSquare, 3)                                                                        \
    LIST(startConversationTunnel, 4)                                                                         \
    LINE(tolvanBringsBombTunnel)                                                                             \
    LINE(sheriffBeforeBombActivationTunnel)                                                                  \
    LINE(sheriffAfterBombActivationTunnel)                                                                   \
    LINE(tolvanExclaimsReunion)                                                                              \
    LIST(sheriffMotherConversationReunion, 4)                                                                \
    LINE(sheriffSpeaksAfterPortalReunion)                                                                    \
    LIST(startConversationGoingHome, 4)                                                                      \
    LIST(SherifAndRadadConversationGoingHome, 4)                                                             \
    LIST(SherifAndRadadConversationAfterOpeningPortalGoingHome, 3)                                           \
    LINE(christmasNoChange)                                                                                  \
    LINE(christmasNotEnoughMoney)                                                                            \
    LINE(christmasBuyDrink)                                                                                  \
    LINE(christmasBuyFood)                                                                                   \
    LINE(christmasNotTwoDrink)                                                                               \
    LINE(christmasNotTwoFood)                                                                                \
    LIST(christmasOutBeforeVendingMachine, 4)                                                                \
    LINE(christmasOutHomelessSpeaksToSheriff)                                                                \
    LIST(christmasOutAfterVendingMachine, 3)                                                                 \
    LIST(SherifAndWifeConversationAfterFindingAllItems, 4)                                                   \
    LIST(SherifAndWifeConversationAfterClue, 4)                                                              \
    LIST(SherifAndCashierConversation, 4)                                                                    \
    LIST(SherifAndLauraConversationAtStart, 4)                                                               \
    LIST(SherifAndLauraConversationAfterFindingAllItems, 4)                                                  \
    LIST(SherifAndLauraConversationAtTheEnd, 4)

namespace game {

// The shared table of dialogue lines and conversations (one line per element, in speaking
// order). Each entry names the "LocationSpecificText" table's entry of its field name; a
// conversation's lines are "<field>_1", "<field>_2", ...
class LocationSpecificText {
public:
    // The table half of each reference, used by the LINE fields below and by conversation() for
    // the LIST fields. Being a static constant, it is ready before any field is initialised, so
    // the order of the fields does not matter. The string is separate from the class name:
    // renaming the class leaves the lookups alone, while changing this string redirects all of
    // them to another table.
    static constexpr const char* TABLE = "LocationSpecificText";

// The # quotes the row's name, so LINE(momSpeech) declares momSpeech{TABLE, "momSpeech"}. Spelling
// and letter case are thus part of the key: renaming a row changes the entry that is looked up,
// and the localisation table must change with it. Two rows with one name fail to compile as a
// repeated member. A macro defined earlier with the same name as a row, which is easiest to hit
// with short ones like yes and no, would alter the declared field but not the quoted key.
#define GAME_LST_LINE(name) plat::LocalizedString name{TABLE, #name};
// LIST(christmasOutAfterVendingMachine, 3) becomes a vector holding the keys
// christmasOutAfterVendingMachine_1 to _3. The count is not checked against the table: one too
// small silently leaves out the last lines, and one too large adds references to absent entries,
// which LocalExtension::value shows as its NULL_TEXT. Rows such as question_1 and question_2 are
// separate LINE fields despite their endings. A LIST called question would compile beside them and
// yield the same keys.
#define GAME_LST_LIST(name, lines) std::vector<plat::LocalizedString> name = conversation(#name, lines);
    // Each row expands to a complete declaration with its own semicolon, which is why the list has
    // no separators. The fields become public members in row order, which is also the order
    // entries() reports. The initialisers may call conversation() although it is declared further
    // down, because default member initialisers see the whole class. Both helper macros are
    // undefined straight afterwards, so the source file can define the same names with other
    // bodies for its own expansion.
    GAME_LOCATION_SPECIFIC_TEXT_ENTRIES(GAME_LST_LINE, GAME_LST_LIST)
#undef GAME_LST_LINE
#undef GAME_LST_LIST

    // One entry by field name, in declaration order: a line has no conversation, a conversation
    // no line.
    struct Entry {
        // Views the string literal made from the row's name, which lasts for the whole program, so
        // it stays valid even after the entry and the object are gone. For a conversation it is
        // the bare field name without a line number, so searching for "startConversationTunnel_1"
        // finds nothing, while "startConversationTunnel" finds the whole list.
        std::string_view name;
        // Points into the LocationSpecificText object that entries() was called on and owns
        // nothing, so that object must outlive any use of it. Test it before reading: it is null
        // for a LIST row, and then the conversation pointer is the one that is set. A copy of the
        // object has fields of its own, and entries taken from the first object still point at the
        // first.
        const plat::LocalizedString* line = nullptr;
        // Points at the field's own vector, not a copy, so later changes to the field show through
        // it, and its size is the number of lines. Index and key differ by one: element 0 carries
        // the key ending in _1, and element 3 of a four-line conversation the one ending in _4. It
        // has the same lifetime as the line pointer.
        const std::vector<plat::LocalizedString>* conversation = nullptr;
    };
    // Builds a new vector on every call by running through the whole list, so code that looks up
    // several names does better to keep the result. The row momSpeech yields {"momSpeech",
    // &momSpeech, nullptr}, and startConversationTunnel yields its name, nullptr and the vector's
    // address. Do not call it on a temporary object: the names would survive, but the pointers
    // would dangle as soon as the temporary is destroyed. A further kind of row would need a macro
    // definition here as well as in the class body.
    std::vector<Entry> entries() const;

private:
    // Static because it runs while the fields are still being initialised: it works from its
    // arguments and TABLE alone and cannot touch a half-built object. The name must be a non-null,
    // terminated string, which the quoted row names are. A count of zero or less gives an empty
    // vector, so the field still exists and has an entry, but holds no lines. It runs again for
    // each object built with the default initialisers, whereas copying an object copies the
    // finished vectors.
    static std::vector<plat::LocalizedString> conversation(const char* name, int lines);
};

} // namespace game
