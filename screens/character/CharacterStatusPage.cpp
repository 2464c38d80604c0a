/*
 * Draws the status page of the active member in fixed steps: the background, the name with its
 * condition word, class and experience, the attribute rows, then the combat values. DrawStatus
 * tests the member and the fonts once, and the steps after it use both without asking again. The
 * background comes first because it would cover text drawn earlier. The selected font and colours
 * are state shared through the fonts object, so a helper that changes only the foreground relies
 * on the selection made before it.
 */
#include "core/Character.h"
#include "core/GameCore.h"
#include "core/Party.h"
#include "platform/Canvas.h"
#include "platform/Fonts.h"
#include "platform/ImageButton.h"
#include "platform/String.h"
#include "screens/character/CharacterScreen.h"
#include "screens/character/StatusPageRules.h"

namespace {

// The page's background is one half, drawn again mirrored beside itself.
const i32 kBackgroundHalfX = 88;
// The attribute rows: labels from x 100, values from x 138, one row each.
const i32 kStatLabelX = 100, kStatValueX = 138, kStatValueW = 32;
// Rows start 14 apart, but their bottoms are 18 apart, so the boxes overlap: the first runs from
// 51 to 92, the last from 93 to 146. One index reads these arrays together with the labels, the
// member's values and the buttons, so all must keep the order Str, Dex, End, Int.
const i32 kStatRowY[4] = {51, 65, 79, 93};
const i32 kStatRowBottom[4] = {92, 110, 128, 146};
const char* const kStatLabels[4] = {"Str:", "Dex:", "End:", "Int:"};
// The combat values' column, left of the attributes.
const i32 kValueX = 45, kValueRight = 113;

}  // namespace

void CharacterScreen::DrawStatus() {
  if (!activeMember || !fonts) return;
  DrawStatusBackground();
  DrawStatusName();
  DrawStatusClassAndXp();
  DrawStatusAttributes();
  DrawStatusCombatValues();
}

void CharacterScreen::DrawStatusBackground() {
  if (!canvas || !statusPageBackground) return;
  canvas->Blit(statusPageBackground, 0, 0, 0);
  canvas->Blit(statusPageBackground, kBackgroundHalfX, 0, 1);
}

void CharacterScreen::DrawStatusName() {
  // The curse is an effect of the party, not of the member, so without a party it counts as 0.
  const StatusPageRules::Condition condition =
      StatusPageRules::ConditionOf(activeMember->IsDead(), activeMember->IsParalyzed(), activeMember->GetPoison(),
                                   party ? party->GetEffect(kEffectCurse) : 0);
  const char* word = StatusPageRules::ConditionWord(condition);
  // The font is selected before the name is fitted and measured, because text widths depend on it.
  fonts->Select(Fonts::kMedium, colours[kRed], colours[kTextBackground]);
  // A name too wide for the line is drawn shortened, so that it and the
  // condition word after it stay on the screen.
  String name;
  StatusPageRules::NameBeforeWord(*fonts, ShownName(activeMember).CStr(), word, name);
  fonts->DrawTextBox(StatusPageRules::kNameX, 4, 200, 22, name.CStr(), Fonts::kSingleLine, 0, nullptr, nullptr);
  if (condition == StatusPageRules::kConditionNone) return;
  // The word's place counts from x 0, without adding kNameX, so kWordGap has to cover the name's
  // own left offset too.
  const i32 x = fonts->TextWidth(name.CStr()) + StatusPageRules::kWordGap;
  // Any condition other than death or poison takes the message grey.
  const ColourValue colour = condition == StatusPageRules::kConditionDead       ? colours[kMidGrey]
                             : condition == StatusPageRules::kConditionPoisoned ? colours[kGreen]
                                                                                : colours[kMessageGrey];
  fonts->Select(Fonts::kMedium, colour, colours[kTextBackground]);
  fonts->DrawTextBox(x, 4, 216, 22, word, Fonts::kSingleLine, 0, nullptr, nullptr);
}

void CharacterScreen::DrawStatusClassAndXp() {
  String text;
  text.Format("%s, level %u", Character::GetClassName(activeMember->characterClass), activeMember->level);
  fonts->Select(Fonts::kMedium, colours[kTan], colours[kTextBackground]);
  fonts->DrawTextBox(10, 18, 200, 48, text.CStr(), 0, 0, nullptr, nullptr);
  // The threshold asked for is that of the next level: a member of level 4 asks for level 5.
  // Without a party no level can be reached.
  const i64 next =
      party ? party->GetXpForLevel(activeMember->level + 1, activeMember->characterClass) : Party::kUnreachableXp;
  StatusPageRules::FormatXpLine(activeMember->xp, activeMember->level, next, text);
  fonts->DrawTextBox(10, 32, 210, 69, text.CStr(), 0, 0, nullptr, nullptr);
}

// x2 serves twice, as the right edge of the label and the left edge of the value: with 100 and 138
// the label ends at 138 and the value's box runs from there to 170.
void CharacterScreen::DrawStatRow(i32 x1, i32 y1, i32 x2, i32 y2, const char* label, i32 base, i32 effective) {
  fonts->Select(Fonts::kMedium, colours[kMessageGrey], colours[kTextBackground]);
  fonts->DrawTextBox(x1, y1, x2, y2, label, Fonts::kSingleLine, 0, nullptr, nullptr);
  String value;
  value.Format("%u", (u32)effective);
  // A value below its base turns blue as well as one above it. Only the foreground changes, so the
  // font selected for the label still holds.
  fonts->SetForeground(effective != base ? colours[kEnchantedBlue] : colours[kMessageGrey]);
  fonts->DrawTextBox(x2, y1, x2 + kStatValueW, y2, value.CStr(), Fonts::kSingleLine, 0, nullptr, nullptr);
}

void CharacterScreen::DrawStatusAttributes() {
  Character& member = *activeMember;
  const i32 bases[4] = {member.baseStr, member.baseDex, member.baseEnd, member.baseInt};
  const i32 effective[4] = {member.str, member.dex, member.end, member.intelligence};
  const i32 allowances[4] = {member.strAllowance, member.dexAllowance, member.endAllowance, member.intAllowance};
  for (i32 i = 0; i < 4; ++i)
    DrawStatRow(kStatLabelX, kStatRowY[i], kStatValueX, kStatRowBottom[i], kStatLabels[i], bases[i], effective[i]);
  // Stopping here also keeps a negative count away from the unsigned format below, where -1 would
  // print as 4294967295.
  if (member.points <= 0) return;
  String text;
  text.Format("Points left: %u", (u32)member.points);
  GameCore::UseAltDigitsA(text);
  fonts->Select(Fonts::kMedium, colours[kMessageGrey], colours[kTextBackground]);
  fonts->DrawTextBox(90, 107, 200, 137, text.CStr(), 0, 0, nullptr, nullptr);
  for (i32 i = 0; i < 4; ++i)
    if (statButtons[i] && StatusPageRules::ShowsStatButton(member.points, allowances[i])) statButtons[i]->Draw();
}

void CharacterScreen::DrawStatusCombatValues() {
  Character& member = *activeMember;
  fonts->Select(Fonts::kMedium, colours[kMessageGrey], colours[kTextBackground]);
  // The gap stays at 1 afterwards: the message line draws with it too.
  fonts->SetLineGap(1);
  // The four labels are one text with line breaks, while each value is placed at its own y. Line
  // height and gap together must therefore keep step with the rows at 51, 65, 79 and 93.
  fonts->DrawTextBox(3, 51, 43, 146, "Dam:\rAc:\rHp:\rSp:", 0, 0, nullptr, nullptr);
  String text;
  text.Format("%u-%u", (u32)member.damageMin, (u32)member.damageMax);
  // The masked bits are passed on as they are; any value but 0 counts as raised.
  DrawStatusValue(kValueX, 51, text.CStr(), member.modified & kModifiedDamage);
  text.Format("%u", (u32)member.armourClass);
  DrawStatusValue(kValueX, 65, text.CStr(), member.modified & kModifiedArmourClass);
  DrawPointsValue(79, member.hp, member.maxHp, member.modified & kModifiedMaxHp);
  DrawPointsValue(93, member.sp, member.maxSp, member.modified & kModifiedMaxSp);
}

void CharacterScreen::DrawStatusValue(i32 x, i32 y, const char* text, u32 raised) {
  fonts->SetForeground(raised ? colours[kEnchantedBlue] : colours[kMessageGrey]);
  fonts->DrawTextBox(x, y, kValueRight, y + 14, text, Fonts::kSingleLine, 0, nullptr, nullptr);
}

// "current/" in grey, then the maximum, blue when equipment raised it.
void CharacterScreen::DrawPointsValue(i32 y, i32 current, i32 maximum, u32 raised) {
  String text;
  text.Format("%u/", (u32)current);
  DrawStatusValue(kValueX, y, text.CStr(), 0);
  // The width is measured before the text is reused for the maximum. If "12/" is 20 wide, the
  // maximum starts at x 65.
  const i32 x = kValueX + fonts->TextWidth(text.CStr());
  text.Format("%u", (u32)maximum);
  DrawStatusValue(x, y, text.CStr(), raised);
}
