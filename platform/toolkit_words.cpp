/*
 * Keeps one set of words in a function-local static, built with the defaults on first use; the
 * setter overwrites it and the getter returns it by reference.
 */
#include "platform/toolkit_words.h"

namespace {

ToolkitWords& current() {
    static ToolkitWords words;
    return words;
}

}  // namespace

void set_toolkit_words(const ToolkitWords& words) {
    current() = words;
}

const ToolkitWords& toolkit_words() {
    return current();
}
