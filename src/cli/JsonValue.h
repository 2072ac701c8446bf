#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// One value of a parsed JSON text, held in standard containers. Taking a tree of these apart
// allocates nothing: the JSON library's own tree allocates a stack in its destructor, and a
// failure there ends the program, so a reader short of memory could not unwind from it.
class CJsonValue {
  public:
    CJsonValue() = default;
    explicit CJsonValue(bool value) : value_(value) {}
    explicit CJsonValue(std::int64_t value) : value_(value) {}
    explicit CJsonValue(std::uint64_t value) : value_(value) {}
    explicit CJsonValue(double value) : value_(value) {}
    explicit CJsonValue(std::string text);
    static CJsonValue List();
    static CJsonValue Object();

    bool IsObject() const { return std::holds_alternative<ObjectPtr>(value_); }
    bool IsList() const { return std::holds_alternative<ListPtr>(value_); }
    bool IsText() const { return std::holds_alternative<TextPtr>(value_); }
    // A number written without a fraction or exponent (and within 64 bits).
    bool IsWholeNumber() const;
    // A whole number without a minus sign, which is kept as unsigned.
    bool IsUnsigned() const { return std::holds_alternative<std::uint64_t>(value_); }
    bool IsNumber() const { return IsWholeNumber() || std::holds_alternative<double>(value_); }

    // For numbers only: the value as the type asked for (a cast, as the JSON library's get does).
    std::int64_t AsInteger() const;
    std::uint64_t AsUnsigned() const;
    double AsDouble() const;
    // For texts only.
    const std::string& AsText() const { return *std::get<TextPtr>(value_); }

    // For lists only.
    std::size_t Size() const { return std::get<ListPtr>(value_)->size(); }
    const CJsonValue& operator[](std::size_t index) const {
        return (*std::get<ListPtr>(value_))[index];
    }
    // Adds VALUE at the end of the list; the value as the list holds it.
    CJsonValue& Append(CJsonValue value);
    // Takes the last element out of the list.
    void DropLast() { std::get<ListPtr>(value_)->pop_back(); }

    // For objects only: the value of the member KEY, the last one given where the key is
    // repeated (as the JSON library reads a repeated key); null when there is none.
    const CJsonValue* Find(std::string_view key) const;
    // Adds the member; the value as the object holds it.
    CJsonValue& AddMember(std::string key, CJsonValue value);

  private:
    struct Members {
        std::vector<std::string> keys;
        std::vector<CJsonValue> values;  // values[i] belongs to keys[i]
    };
    using TextPtr = std::unique_ptr<std::string>;
    using ListPtr = std::unique_ptr<std::vector<CJsonValue>>;
    using ObjectPtr = std::unique_ptr<Members>;

    // As small as the JSON library's value (a kind and one word), so that a text of many small
    // values costs no more memory than it did there.
    std::variant<std::monostate, bool, std::int64_t, std::uint64_t, double, TextPtr, ListPtr,
                 ObjectPtr>
        value_;
};

// Told of the elements of one list of the parsed text as they are read.
class JsonListSink {
  public:
    virtual ~JsonListSink() = default;
    // A new list begins (the member may be given more than once: the last one counts).
    virtual void BeginList() = 0;
    virtual void Element(const CJsonValue& element) = 0;
};

// Parses TEXT into ROOT. The elements of the root object's list member LISTKEY are handed to
// SINK one at a time as each is read, and not kept: ROOT holds that member as an empty list, so
// a long list never sits whole in memory. Answers false, with the parser's one-line message in
// ERROR, for a text that is not JSON. Nesting is not limited here: check it before.
bool ParseJsonValue(std::string_view text, CJsonValue& root, std::string_view listKey,
                    JsonListSink& sink, std::string& error);
