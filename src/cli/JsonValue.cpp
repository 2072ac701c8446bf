/*
 * Builds a tree of tagged values from the JSON library's parse events, and gives the elements of
 * one chosen list to a sink instead of keeping them. TreeBuilder holds a stack of the open
 * containers: a scalar goes straight into the innermost one, while a container is inserted empty,
 * pushed, filled in place and popped at its closing bracket. The depth of that stack tells an
 * element of the chosen list from a value nested deeper. The accessors read the variant directly,
 * so a caller tests the kind before asking for a value.
 */
#include "cli/JsonValue.h"

#include <utility>

#include <nlohmann/json.hpp>

CJsonValue::CJsonValue(std::string text) : value_(std::make_unique<std::string>(std::move(text))) {}

CJsonValue CJsonValue::List() {
    CJsonValue list;
    list.value_ = std::make_unique<std::vector<CJsonValue>>();
    return list;
}

CJsonValue CJsonValue::Object() {
    CJsonValue object;
    object.value_ = std::make_unique<Members>();
    return object;
}

// The parser gives 5 as unsigned, -5 as signed and 5.0 as a double, so both integer kinds have to
// be tested.
bool CJsonValue::IsWholeNumber() const {
    return std::holds_alternative<std::int64_t>(value_) ||
           std::holds_alternative<std::uint64_t>(value_);
}

// A plain cast: the unsigned 18446744073709551615 comes out as -1 and 2.9 as 2. A double must lie
// within the range of the result, since the cast is undefined outside it. A value that is no
// number makes std::get throw.
std::int64_t CJsonValue::AsInteger() const {
    if (const auto* value = std::get_if<std::uint64_t>(&value_)) {
        return static_cast<std::int64_t>(*value);
    }
    if (const auto* value = std::get_if<double>(&value_)) {
        return static_cast<std::int64_t>(*value);
    }
    return std::get<std::int64_t>(value_);
}

// A negative number wraps, -1 giving 18446744073709551615, so a caller that cannot take one asks
// IsUnsigned first.
std::uint64_t CJsonValue::AsUnsigned() const {
    if (const auto* value = std::get_if<std::int64_t>(&value_)) {
        return static_cast<std::uint64_t>(*value);
    }
    if (const auto* value = std::get_if<double>(&value_)) {
        return static_cast<std::uint64_t>(*value);
    }
    return std::get<std::uint64_t>(value_);
}

// Whole numbers beyond 2^53 may be rounded: 9007199254740993 becomes 9007199254740992.
double CJsonValue::AsDouble() const {
    if (const auto* value = std::get_if<std::int64_t>(&value_)) {
        return static_cast<double>(*value);
    }
    if (const auto* value = std::get_if<std::uint64_t>(&value_)) {
        return static_cast<double>(*value);
    }
    return std::get<double>(value_);
}

// The reference holds until the list next grows, which may move its elements.
CJsonValue& CJsonValue::Append(CJsonValue value) {
    auto& items = *std::get<ListPtr>(value_);
    items.push_back(std::move(value));
    return items.back();
}

// AddMember keeps repeated keys, so the search runs from the back: in {"a": 1, "a": 2} it meets
// the 2 first.
const CJsonValue* CJsonValue::Find(std::string_view key) const {
    const Members& members = *std::get<ObjectPtr>(value_);
    for (std::size_t i = members.keys.size(); i-- > 0;) {
        if (members.keys[i] == key) {
            return &members.values[i];
        }
    }
    return nullptr;
}

CJsonValue& CJsonValue::AddMember(std::string key, CJsonValue value) {
    Members& members = *std::get<ObjectPtr>(value_);
    // Both grow first, so that a failure to allocate leaves keys and values paired.
    members.keys.reserve(members.keys.size() + 1);
    members.values.reserve(members.values.size() + 1);
    members.keys.push_back(std::move(key));
    members.values.push_back(std::move(value));
    return members.values.back();
}

namespace {

using Json = nlohmann::json;

// The JSON library's events made into a tree of CJsonValue, the elements of one list of the
// root object handed on as they are complete.
class TreeBuilder : public Json::json_sax_t {
  public:
    // The key is kept as a view and the sink and root as references, so all three must outlive the
    // builder.
    TreeBuilder(CJsonValue& root, std::string_view listKey, JsonListSink& sink)
        : root_(root), listKey_(listKey), sink_(sink) {}

    const std::string& Error() const { return error_; }

    bool null() override { return Place(CJsonValue()); }
    bool boolean(bool value) override { return Place(CJsonValue(value)); }
    bool number_integer(number_integer_t value) override {
        return Place(CJsonValue(static_cast<std::int64_t>(value)));
    }
    bool number_unsigned(number_unsigned_t value) override {
        return Place(CJsonValue(static_cast<std::uint64_t>(value)));
    }
    bool number_float(number_float_t value, const string_t&) override {
        return Place(CJsonValue(static_cast<double>(value)));
    }
    bool string(string_t& value) override { return Place(CJsonValue(std::move(value))); }
    // Only binary formats give these; a JSON text never does.
    bool binary(binary_t&) override { return Place(CJsonValue()); }

    bool start_object(std::size_t) override { return Open(CJsonValue::Object()); }
    // One slot for the key is enough: a member's value is inserted as soon as it starts, before a
    // key inside it can overwrite the slot. The list's key is compared at depth one only, so a
    // member of the same name deeper down is not taken for it.
    bool key(string_t& key) override {
        if (open_.size() == 1) {
            keyOfList_ = key == listKey_;
        }
        key_ = std::move(key);
        return true;
    }
    bool end_object() override { return Close(); }

    bool start_array(std::size_t) override {
        // Decided before Open, which pushes the new array and makes the stack two deep.
        const bool list = open_.size() == 1 && open_.back()->IsObject() && keyOfList_;
        if (!Open(CJsonValue::List())) {
            return false;
        }
        if (list) {
            sink_.BeginList();
            inList_ = true;
        }
        return true;
    }
    bool end_array() override {
        // At depth two the bracket closes the list itself and not an array inside an element. If
        // the flag stayed set, values inside a later member of the root would be handed on as
        // well.
        if (inList_ && open_.size() == 2) {
            inList_ = false;
        }
        return Close();
    }

    bool parse_error(std::size_t, const std::string&,
                     const nlohmann::detail::exception& e) override {
        // Answering false stops the parser, and sax_parse then answers false too.
        error_ = e.what();
        return false;
    }

  private:
    // Puts VALUE where the text gives it: the root, the member whose key was just read, or the
    // next element of the open list.
    CJsonValue& Insert(CJsonValue value) {
        if (open_.empty()) {
            root_ = std::move(value);
            return root_;
        }
        CJsonValue& container = *open_.back();
        if (container.IsObject()) {
            return container.AddMember(std::move(key_), std::move(value));
        }
        return container.Append(std::move(value));
    }

    bool Place(CJsonValue value) {
        Insert(std::move(value));
        HandOnIfElement();
        return true;
    }

    // The new container is inserted first and filled through its pointer. The pointer stays good
    // because a parent gets no further member or element while its child is open. Reserving
    // beforehand means the push cannot fail once the value is in the tree.
    bool Open(CJsonValue container) {
        open_.reserve(open_.size() + 1);
        open_.push_back(&Insert(std::move(container)));
        return true;
    }

    bool Close() {
        // Popped first, so that the parent is on top when the finished container is checked as an
        // element.
        open_.pop_back();
        HandOnIfElement();
        return true;
    }

    // An element of the handed-on list that is now complete goes to the sink and out of the
    // tree.
    void HandOnIfElement() {
        // With the chosen list holding {"a": 1}, the stack is three deep when the 1 is placed, so
        // nothing is handed on. The closing brace brings it back to two, and the whole object goes
        // to the sink.
        if (inList_ && open_.size() == 2) {
            CJsonValue& list = *open_.back();
            // The sink's reference is good during this call only, as the element is destroyed on
            // the next line.
            sink_.Element(list[list.Size() - 1]);
            list.DropLast();
        }
    }

    CJsonValue& root_;
    std::string_view listKey_;
    JsonListSink& sink_;
    // The containers open where the text now is, outermost first.
    std::vector<CJsonValue*> open_;
    std::string key_;
    bool keyOfList_ = false;  // the last key of the root object is the handed-on list's
    bool inList_ = false;
    std::string error_;
};

}  // namespace

// On failure the root may hold part of the tree and the sink may already have had elements, so the
// caller has to discard both. Text left over after the root value counts as an error too.
bool ParseJsonValue(std::string_view text, CJsonValue& root, std::string_view listKey,
                    JsonListSink& sink, std::string& error) {
    TreeBuilder builder(root, listKey, sink);
    if (!Json::sax_parse(text.begin(), text.end(), &builder)) {
        error = builder.Error();
        return false;
    }
    return true;
}
