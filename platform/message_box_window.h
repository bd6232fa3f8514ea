// The message box for people: a window of our own, since the toolkit's ready-made boxes cannot
// take a title, an icon and the button sets together. It speaks the words of toolkit_words(),
// wraps its text and stays within the screen.
#pragma once

#include "platform/dialogs.h"

// Shows the box and waits for the user's answer.
MessageResult show_message_box(const MessageBoxRequest& request);
// The box shown now, the innermost when one box opened another; null when none is.
const MessageBoxRequest* shown_message_box();
