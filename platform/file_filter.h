// Filters of the open and save dialogs, written as the game writes them:
// "description|pattern|description|pattern", a pattern being one or more masks joined by ';'.
#pragma once

#include <string>
#include <vector>

struct FilterEntry {
    std::string description;
    std::vector<std::string> masks;
};

// Entries without a mask (such as the blank description a filter may end with) are dropped.
std::vector<FilterEntry> parse_filter(const std::string& filter);

// `*` and `?` wildcards; letters match without regard to case.
bool mask_matches(const std::string& mask, const std::string& file_name);
bool entry_matches(const FilterEntry& entry, const std::string& file_name);

// "dam" added to "partie" gives "partie.dam"; a name that has an extension keeps it.
std::string with_default_extension(const std::string& file_name, const std::string& extension);

// The same filter for the toolkit's file chooser: "description (masks)" entries joined by tabs,
// each mask spelt to match either letter case ("*.DAM" becomes "*.[dD][aA][mM]").
std::string toolkit_filter(const std::string& filter);
