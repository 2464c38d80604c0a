/*
 * Holds the help texts as constant tables: five arrays of pages, gathered in kHelpSections with a
 * title and a page count for each. A page is reached by section index, then by a page index below
 * that section's count. Adjacent string literals join into one page and only a comma ends it, so a
 * comma lost between two pages silently merges them. The key names and game rules are plain words
 * tied to no constant, so a change in the controls or rules has to be carried over by hand.
 */
#include "screens/HelpPages.h"

#include <iterator>

// The keys are named as this keyboard has them: the arrows are the D-Pad,
// Enter its centre, Q or F1 the left soft key, W or F2 the right one, E or
// F8 the star key and R or F9 the pound key.
namespace {

// Keys are introduced here with both of their names, as in "Q or F1", while the later sections
// give only the letter, so this section should stay first and keep the full names. The last page
// explains the double use of the digits: 2 selects a character, and 2 again opens that character's
// screen.
const char* const kAdventurePages[] = {
    "Moving around is simple, just use the D-Pad arrow keys. Up steps forward, Down steps back, Left and Right "
    "turn. The left soft key (Q or F1) attacks, and the D-Pad centre (Enter) uses what is ahead: doors, "
    "levers, people. The pound key (R or F9) leads to the title screen to save, load or leave the game.",
    "Spell Casting: the right soft key (W or F2) opens the selected character's spell book. Its five "
    "categories are cure, party, curse, attack and items; the left soft key (Q) shows the next one. Choose a "
    "spell with Up and Down, cast it with Enter; W closes the book. Spells held by items are under items.",
    "The D-PAD center button will give you a full screen Map, you might think, but here the star key (E or F8) "
    "does: it shows all you have explored. The arrows scroll it, Enter centres it on the party, E or W closes "
    "it. Under each portrait the green bar shows hit points, the blue bar spell points.",
    "Buttons 1 through 4 correspond to your characters. Press a character's number once to select it: the "
    "selected character is the one who attacks and casts. Press the number of the character already selected "
    "to open the character screen, with the items, status, spells and quests.",
};

// After a general page the texts follow the order in which the right soft key turns the screen's
// pages: items, status (two texts), spells, quests. A digit's meaning depends on the page shown,
// so each text names its page before its keys: 5 gives an item away on the items page but raises
// strength on the status page.
const char* const kCharacterPages[] = {
    "Here you have access to all information relevant to your character. The right soft key (W) turns the "
    "pages: items, status, spells, quests. The left soft key (Q) lists the page's keys. The keys 1 to 4 show "
    "another member; the member's own number or star (E) closes the screen.",
    "Items: move the cursor with the arrows and press Enter on an item to use it: weapons and armour are "
    "equipped or taken off, potions drunk, spellbooks learnt. Key 5 gives the item to another member, chosen "
    "with 1 to 4; key 6 drops it on the floor. When the pack holds more than fits, the arrows scroll it.",
    "Status: this page shows the member's level, experience, hit and spell points and attributes. Key 9 "
    "renames the character: type the new name and confirm it. Key 0 changes the order of the party: press the "
    "number of the new place. Only the first two positions fight at short range.",
    "The Status Screen is also where you come to raise your attributes. A new level brings bonus points: "
    "the keys 5 to 8 spend one on strength, dexterity, endurance or intelligence. These four primary "
    "attributes decide the four secondary ones. A number in blue is changed by magic.",
    "Spells: here you find every spell the member knows, sorted by its category, with what it does and what it "
    "costs. Move through the list with the arrows. Spells stored in items have a category of their own, so you "
    "can see which item holds which spell.",
    "Quests: the quest log lists every task people have given you, with what they asked of you. Scroll it with "
    "the arrows. A finished quest is marked with a green check mark, so you can see at a glance what is left "
    "to do.",
};

// The figures here, such as the 12 hours between restocks, the four places in the party and the
// week that dropped items last, are typed out and do not follow the code that applies them.
const char* const kWorldPages[] = {
    "Throughout the land, you will encounter several NPC's who can tell you about the world. Walk up to a "
    "person and press Enter to talk; choose your answers with the soft keys Q and W. Some of them ask for help "
    "and give you a quest, which goes into your quest log.",
    "Treasure is the reward for the attentive, so look around. Barrels and vases may hide coins and items: "
    "stand before them and press Enter to search. A damaged wall may give way to a hidden passage. What lies "
    "on the floor under your feet is picked up with Enter as well.",
    "Blacksmiths, armories and magic shops buy and sell. Enter buys the goods under the cursor, and the left "
    "soft key (Q) shows your own items to sell. Shops restock every 12 hours, and some open only at night. A "
    "blacksmith buys weapons, an armory armour, a magic shop potions, scrolls and gems.",
    "In your travels you will come to rest at the occasional inn. There you can hire recruits, play cards for "
    "gold and talk to the bartender. A night's sleep restores hit and spell points; a poisoned or paralysed "
    "member is only cured. The digit keys choose what to do; the right soft key (W) leaves.",
    "Dungeons are filled with an unsavory lot, and with traps: watch your step. Some doors need a key, which "
    "you must find first. Levers, floor plates and switches in the walls open passages elsewhere, so try "
    "everything you see. A wall that looks a little different may be worth a closer look.",
    "If you touch a Wall of Force, you will find that you cannot pass, but it does you no harm. Such walls "
    "guard places you are not yet meant to reach: look for another way round, or come back later.",
    "Teleporters are sometimes found in a dungeon's depths, and one step onto them carries you elsewhere. Some are "
    "one-way portals that lead to other worlds. In the cities stand the global teleporters, which take you to "
    "the places you have already found.",
    "If one place seems too difficult, leave it and come back later, when your party is stronger. Hire more "
    "companions at the inns to fill all four places. Beware: items you leave lying on the ground disappear "
    "after a week.",
};

// Enter is explained again because it ends the turn in battle, where the adventure pages have it
// use what is ahead. A flash has two senses here: on a portrait it is damage taken, on an enemy it
// means the attack had an effect.
const char* const kBattlePages[] = {
    "The land of Calvero holds many a foe, and meeting one starts a battle. A battle goes in rounds, and in "
    "each round every member acts once. The selected character attacks with the left soft key (Q) or casts "
    "with the right one (W); Enter ends the turn. A flash on a portrait shows the damage taken.",
    "Many enemies cast spells of their own, and some are immune to certain weapons or kinds of magic. When an "
    "attack has no effect, the enemy does not flash. The undead are immune to some spells that work on the "
    "living, so choose your magic with care.",
};

// Seven classes on five pages: an introduction, three pages of two classes each and one for the
// last. The "\r" breaks the line between two classes within a page. The numbers are part of the
// text, so adding or moving a class means renumbering the ones after it and correcting the count
// in the introduction.
const char* const kClassPages[] = {
    "The game has seven character classes, each with its own strengths. Plan how you spend the bonus points "
    "by class: fighters need strength and endurance, quick fighters dexterity, and spell casters intelligence "
    "for their spell points. The next pages describe each class.",
    "1. Adventurer: a bit of everything and a good choice for a first character; fights well enough and learns "
    "a few spells.\r2. Knight: a fighter in heavy armour who can take many blows; strength and endurance serve "
    "a knight best.",
    "3. Highlander: a hardy warrior from the hills who hits hard with axes and great weapons.\r4. Swordmaster: "
    "the master of the blade, quick and precise; dexterity makes the strikes land more often.",
    "5. Mage: the master of attack and curse spells but weak in close combat; keep a mage in the back row and "
    "raise the intelligence.\r6. Cleric: the healer of the party, whose cure and party spells keep everyone "
    "alive.",
    "7. Battlemage: a fighter who also casts spells and stands in the front row. A battlemage needs both "
    "strength and intelligence, so spread the bonus points with care.",
};

}  // namespace

// std::size counts the pages at compile time, so a page added above needs no change here. It needs
// the arrays themselves, as a pointer carries no length. "Character screen" gets 6, so its pages
// run from 0 to 5. More entries than kHelpSectionCount would not compile; fewer would leave
// sections without title or pages at the end.
const HelpSection kHelpSections[kHelpSectionCount] = {
    {"Adventure screen", std::size(kAdventurePages), kAdventurePages},
    {"Character screen", std::size(kCharacterPages), kCharacterPages},
    {"The world", std::size(kWorldPages), kWorldPages},
    {"Enemies and battles", std::size(kBattlePages), kBattlePages},
    {"Character classes", std::size(kClassPages), kClassPages},
};

