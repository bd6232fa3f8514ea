// Pumping the window's messages from inside a search.
#pragma once

// Lets the window's handlers run, then puts back the board, the running terms, the kings
// table, the node's ply and capture counts and the root list as they were: a handler that
// generated moves or evaluated a position while the search was suspended (which it should
// have deferred with differer_commande) cannot change what the search goes on with.
void pomper_messages_recherche();
