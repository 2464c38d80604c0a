#include "screens/IntroStory.h"

// Each page is wrapped to the text box under the pictures when it starts;
// the fifth page breaks off mid-sentence and the sixth picks it up.
const char* const kIntroPages[kIntroPageCount] = {
    "Sunamur the evil sorcerer is dead at last, and the world of Calvero is free. The two brothers, once "
    "among his most powerful servants, take the throne: Mersant Thessil and Sohl Thessil.",
    "But in a little while, Sohl turns traitor. He takes all of Mersant's magical force and shuts him up "
    "in the Tower, his most faithful students left to guard it. Bit by bit, the fragile balance of rule "
    "falls apart.",
    "So Sohl rules alone, as his heretical sciences spill out into all of the land. From where he directs "
    "his servants is still unclear: it is said it is in a distant dimension, with its gates all shut "
    "tight.",
    "The old hero, the hired blade that slew Sunamur, is lost; in all this time not a hint of his fate "
    "has come to light. It falls to a new hero, as yet unknown, to rise, stand firm, and fight this evil "
    "until it is all gone.",
    "Not far off, in Decrantes, dwells N'Gora, a fugitive sorcerer of the Tower. His spells fill all the "
    "lands with fear, still it is said that he is the first to tell the path that leads to the jailed "
    "Mersant Thessil...",
    "...the way to the only person who can defeat Sohl Thessil, and start the war of the two brothers "
    "again.",
    "It is you who will rise as that hero. With little but a blade, you set out, taking your first steps "
    "in broad daylight. Decrantes waits, and the way is open for you to fight until the aftermath of this "
    "Varnok is over at last.",
};
