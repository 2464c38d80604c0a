#pragma once

// The game's web address, named by the title's message about maps that
// need a newer program and on the help's section list. A name under the
// reserved ".example" domain, which can belong to no one; short enough to
// stand on one line of the title's 120-pixel message box.
constexpr const char* kGameWebAddress = "varnok.example";
