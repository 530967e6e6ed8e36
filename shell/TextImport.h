#pragma once
// The import of master data from delimited text files into one account set,
// for company "001": items, item properties, customers and vendors. The file
// is GBK text without a header line; its separator is ",", "，" or the tab,
// whichever the first line holds (in that order of preference). Every line
// is cut into at most six fields (five for item properties), each trimmed of
// white space and, but for the sixth, of one enclosing pair of double quotes.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class CAccountSetDb;

enum class ImportKind { Inventory, InventoryProp, Customer, Vendor };

// The separator of a file's text, or "" when its first line (up to the
// first LF, or the first CR in a file without LF) holds none of the three,
// or the text has no line end at all.
std::string ChooseSeparator(std::string_view text);

// The fields of one line, count of them (missing ones empty), trimmed.
std::vector<std::string> CutFields(std::string_view line, std::string_view separator, std::size_t count);

// The next code of a counter: the GenericConfig row (mainid name, subid "id"
// + suffix) holds the last code handed out; the new one is one more, "%06d",
// and is stored there.
std::string NextCounterCode(CAccountSetDb& set, const std::string& name, const std::string& suffix);

enum class ImportResult { kImported, kCannotOpen, kNoSeparator };

// Imports the whole file at path into the set, in one transaction:
//  - Inventory: class "99"; each line with a code and a name writes the
//    item and an item-property row with its code alone;
//  - InventoryProp: each line whose item has a property row sets its cost,
//    sale price and commission (percent), and the unit of the item when
//    there is one; nothing is created;
//  - Customer, Vendor: class "99"; each line with a name writes a new
//    partner under its code, or under the next free code of the counter when
//    the line has none or its code is taken: existing partners stay as they
//    are. A line without a class takes the class of the last line that had one.
// Items, customers and vendors get the pinyin abbreviation of their name.
// Lines without their required fields are skipped; a row too wide for its
// columns is not written.
ImportResult ImportTextFile(CAccountSetDb& set, ImportKind kind, const std::string& path);
