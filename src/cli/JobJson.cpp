/*
 * Writes a job as JSON and builds a job from such JSON. Writing copies the model's values into an
 * ordered tree and dumps it. Reading goes the long way round: SectionCollector encodes the
 * sections while the text is parsed, JobValueReader takes the remaining values from the parsed
 * root, and the whole is written as job file bytes in memory and loaded again. The keys and number
 * forms used by the writing functions must match those JobValueReader asks for, or a dumped job
 * can no longer be built.
 */
#include "cli/JobJson.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <sstream>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/ZalJob.h"
#include "base/Archive.h"
#include "base/JsonNesting.h"
#include "base/Quoted.h"
#include "cli/JsonText.h"
#include "cli/JsonValue.h"
#include "model/BitItem.h"
#include "model/DrillString.h"
#include "model/DrillingParams.h"
#include "model/GaugeItem.h"
#include "model/ItemKind.h"
#include "model/MotorItem.h"
#include "model/PhysicalBounds.h"
#include "model/PipeItem.h"
#include "model/ShockToolItem.h"
#include "model/ValueCheck.h"
#include "persist/AssemblyFile.h"

namespace {

using OrderedJson = nlohmann::ordered_json;

// JSON has no literals for these numbers, so they travel as texts. Number writes them and
// JobValueReader::Double compares exactly, case included: "NaN" is read, "nan" is refused.
constexpr std::string_view kNaNText = "NaN";
constexpr std::string_view kInfinityText = "Infinity";
constexpr std::string_view kMinusInfinityText = "-Infinity";

// The eleven company and rig texts, in the order the job file stores them.
struct RigTextField {
    const char* key;
    std::string RigInfo::*member;
};
// Both directions walk this table, so a row added here is written and also demanded on reading;
// JSON without the new key is then refused as missing it.
constexpr RigTextField kRigTexts[] = {
    {"companyName", &RigInfo::companyName},
    {"companyRep", &RigInfo::companyRep},
    {"repPhone", &RigInfo::repPhone},
    {"companyFax", &RigInfo::companyFax},
    {"rigName", &RigInfo::rigName},
    {"legalLocation", &RigInfo::legalLocation},
    {"wellName", &RigInfo::wellName},
    {"rigContact", &RigInfo::rigContact},
    {"contactPhone", &RigInfo::contactPhone},
    {"contactFax", &RigInfo::contactFax},
    {"toolSerialNumber", &RigInfo::toolSerialNumber},
};

OrderedJson Number(double value) {
    if (std::isnan(value)) {
        return std::string(kNaNText);
    }
    if (std::isinf(value)) {
        return std::string(value > 0 ? kInfinityText : kMinusInfinityText);
    }
    return value;
}

// The model keeps Latin-1 bytes, while the JSON library throws when it dumps a text that is not
// valid UTF-8. Byte 0xE9, for example, has to become the two bytes 0xC3 0xA9 first.
OrderedJson Text(std::string_view bytes) {
    return Latin1ToUtf8(bytes);
}

OrderedJson Texts(const std::vector<std::string>& texts) {
    // Starting from an explicit array makes an empty list come out as []; a default-made value
    // would be written as null.
    OrderedJson array = OrderedJson::array();
    for (const std::string& text : texts) {
        array.push_back(Text(text));
    }
    return array;
}

OrderedJson ConnectionJson(const CConnection& connection) {
    OrderedJson json;
    json["name"] = Text(connection.GetName());
    json["minOD"] = Number(connection.GetMinOD());
    json["maxOD"] = Number(connection.GetMaxOD());
    return json;
}

OrderedJson PipeJson(const CPipeItem& pipe) {
    OrderedJson json;
    json["name"] = Text(pipe.GetName());
    json["outsideDiameter"] = Number(pipe.GetOutsideDiameter());
    json["weightPerFoot"] = Number(pipe.GetNominalWeight());
    json["connectionOD"] = Number(pipe.GetConnectionOD());
    return json;
}

// The record of one section in the form of its class; false when the record is missing or
// not of the class its kind calls for.
bool RecordJson(std::int32_t kind, const CComponentItem* item, OrderedJson& section) {
    const RecordClass recordClass = RecordClassOf(kind);
    if (item == nullptr || recordClass == RecordClass::None ||
        item->GetRecordClass() != recordClass) {
        return false;
    }
    // The pipe is the class without a form, so its values go under "pipe" instead of "fields". The
    // cast relies on the class check above.
    const std::optional<RecordForm> form = item->Form();
    if (!form) {
        section["pipe"] = PipeJson(*RecordAs<CPipeItem>(item));
        return true;
    }
    // The variant and the connection OD are written only for classes that keep them. Record asks a
    // blank record the same question and so expects exactly these keys.
    if (form->variant) {
        section["variant"] = *form->variant;
    }
    section["fields"] = Texts(form->fields);
    if (form->connectionOD) {
        section["connectionOD"] = Number(*form->connectionOD);
    }
    return true;
}

OrderedJson ParamsJson(const CDrillingParams& params) {
    OrderedJson json;
    json["holeDrag"] = Number(params.GetHoleDrag());
    json["maxOverpull"] = Number(params.GetMaxOverpull());
    json["mudWeight"] = Number(params.GetMudWeight());
    json["diffPressure"] = Number(params.GetDiffPressure());
    json["weightOnBit"] = Number(params.GetWeightOnBit());
    for (const RigTextField& field : kRigTexts) {
        json[field.key] = Text(params.GetRigInfo().*field.member);
    }
    json["analysisDate"] = params.GetAnalysisDate();
    json["inclination"] = Number(params.GetInclination());
    json["measuredDepth"] = Number(params.GetMeasuredDepth());
    json["trueVerticalDepth"] = Number(params.GetTrueVerticalDepth());
    json["buildRate"] = Number(params.GetBuildRate());
    json["dogLegAngle"] = Number(params.GetDogLegAngle());
    json["holeType"] = params.holeType;
    // Written as a number and not as true or false, because Params reads it back with Int.
    json["hasDogLeg"] = params.hasDogLeg ? 1 : 0;
    json["dogLegDepth"] = Number(params.GetDogLegDepth());
    return json;
}

// Reads the values of a parsed job, in the job file's order, into the model's objects as a
// load of a job file does. The first failure is kept with the path of the value it concerns.
class JobValueReader {
  public:
    // An empty text stands for no failure. This holds because Fail always stores at least the
    // subject and a space.
    bool Failed() const { return !error_.empty(); }
    const std::string& Error() const { return error_; }

    // The gate for all lookups by key: after a failure it answers null without looking, and the
    // typed readers then return zero or an empty text. Callers can therefore read a run of values
    // and test Failed() once, but must do so before using them. An empty path stands for the root.
    const CJsonValue* Member(const CJsonValue& object, const std::string& path, const char* key) {
        if (Failed()) {
            return nullptr;
        }
        if (!object.IsObject()) {
            Fail(path, "must be an object");
            return nullptr;
        }
        const CJsonValue* value = object.Find(key);
        if (value == nullptr) {
            Fail(Join(path, key), "is missing");
        }
        return value;
    }

    std::int32_t Int(const CJsonValue& object, const std::string& path, const char* key) {
        const CJsonValue* value = Member(object, path, key);
        if (value == nullptr) {
            return 0;
        }
        if (!value->IsWholeNumber()) {
            Fail(Join(path, key), "must be a whole number");
            return 0;
        }
        constexpr auto kMax = std::numeric_limits<std::int32_t>::max();
        constexpr auto kMin = std::numeric_limits<std::int32_t>::min();
        // Unsigned values are compared as unsigned, because one beyond the signed 64-bit range
        // could turn negative when read as signed: 18446744073709551615 might pass as -1. The
        // largest value accepted is 2147483647; a negative number such as -5 takes the other
        // branch.
        const bool fits = value->IsUnsigned()
                              ? value->AsUnsigned() <= static_cast<std::uint64_t>(kMax)
                              : value->AsInteger() >= kMin && value->AsInteger() <= kMax;
        if (!fits) {
            Fail(Join(path, key), "does not fit in 32 bits");
            return 0;
        }
        return static_cast<std::int32_t>(value->AsInteger());
    }

    double Double(const CJsonValue& object, const std::string& path, const char* key) {
        const CJsonValue* value = Member(object, path, key);
        if (value == nullptr) {
            return 0.0;
        }
        if (value->IsNumber()) {
            return value->AsDouble();
        }
        // Only the three special texts are accepted. Another text, even one like "12.5", falls
        // through to the failure below, as does a value that is neither number nor text.
        if (value->IsText()) {
            const std::string& text = value->AsText();
            if (text == kNaNText) {
                return std::numeric_limits<double>::quiet_NaN();
            }
            if (text == kInfinityText) {
                return std::numeric_limits<double>::infinity();
            }
            if (text == kMinusInfinityText) {
                return -std::numeric_limits<double>::infinity();
            }
        }
        Fail(Join(path, key), "must be a number");
        return 0.0;
    }

    std::string Text(const CJsonValue& object, const std::string& path, const char* key) {
        const CJsonValue* value = Member(object, path, key);
        if (value == nullptr) {
            return {};
        }
        return TextOf(*value, Join(path, key));
    }

    std::string TextOf(const CJsonValue& value, const std::string& path) {
        // Fields calls this for each element without going through Member, so the test for an
        // earlier failure is repeated here.
        if (Failed()) {
            return {};
        }
        if (!value.IsText()) {
            Fail(path, "must be a text");
            return {};
        }
        auto bytes = Utf8ToLatin1(value.AsText());
        if (!bytes) {
            Fail(path, "holds a character beyond Latin-1");
            return {};
        }
        return *bytes;
    }

    std::vector<std::string> Fields(const CJsonValue& object, const std::string& path,
                                    std::size_t count) {
        std::vector<std::string> texts;
        const CJsonValue* fields = Member(object, path, "fields");
        if (fields == nullptr) {
            return texts;
        }
        const std::string fieldsPath = Join(path, "fields");
        // The count must match exactly, since the fields carry no names and are told apart by
        // position alone. A wrong element is reported with its index, for example
        // "sections[2].fields[1] must be a text".
        if (!fields->IsList() || fields->Size() != count) {
            Fail(fieldsPath, "must be a list of " + std::to_string(count) + " texts");
            return texts;
        }
        for (std::size_t i = 0; i < count; ++i) {
            texts.push_back(TextOf((*fields)[i], fieldsPath + "[" + std::to_string(i) + "]"));
        }
        return texts;
    }

    std::unique_ptr<CComponentItem> Pipe(const CJsonValue& section, const std::string& path,
                                         std::int32_t kind) {
        const CJsonValue* pipe = Member(section, path, "pipe");
        if (pipe == nullptr) {
            return nullptr;
        }
        const std::string pipePath = Join(path, "pipe");
        const std::string name = Text(*pipe, pipePath, "name");
        const double outsideDiameter = Double(*pipe, pipePath, "outsideDiameter");
        const double weightPerFoot = Double(*pipe, pipePath, "weightPerFoot");
        const double connectionOD = Double(*pipe, pipePath, "connectionOD");
        auto record = std::make_unique<CPipeItem>();
        // The third argument has no key in the JSON and is passed as zero. The connection OD is
        // set after SetPipe, so the value from the JSON is the one that stands.
        record->SetPipe(name, outsideDiameter, 0.0, weightPerFoot, kind);
        record->SetConnectionOD(connectionOD);
        return record;
    }

    // A record of any class but the pipe, in its form: the variant and the connection OD of
    // the classes that keep them, and the fields, restored as a file holds them.
    std::unique_ptr<CComponentItem> Record(const CJsonValue& section, const std::string& path,
                                           std::int32_t kind) {
        const KindTraits& traits = KindTraitsOf(kind);
        if (traits.recordClass == RecordClass::Pipe) {
            return Pipe(section, path, kind);
        }
        std::unique_ptr<CComponentItem> record = NewRecord(traits.recordClass);
        // NewRecord gives null for a kind without a record class, so an unknown kind in the JSON
        // ends here with a message that names the number.
        if (record == nullptr) {
            Fail(Join(path, "kind"), std::to_string(kind) + " is not a component kind");
            return nullptr;
        }
        // A fresh record shows which optional values its class keeps. This dereference requires
        // every class NewRecord can make, other than the pipe, to return a form; a new class
        // without one would need its own branch like Pipe above.
        const RecordForm blank = *record->Form();
        RecordForm form;
        if (blank.variant) {
            form.variant = Int(section, path, "variant");
        }
        form.fields = Fields(section, path, traits.tableFields);
        if (blank.connectionOD) {
            form.connectionOD = Double(section, path, "connectionOD");
        }
        record->Restore(form);
        return record;
    }

    std::unique_ptr<CConnection> Connection(const CJsonValue& section, const std::string& path) {
        const CJsonValue* connection = Member(section, path, "connection");
        if (connection == nullptr) {
            return nullptr;
        }
        const std::string connectionPath = Join(path, "connection");
        const std::string name = Text(*connection, connectionPath, "name");
        const double minOD = Double(*connection, connectionPath, "minOD");
        const double maxOD = Double(*connection, connectionPath, "maxOD");
        auto record = std::make_unique<CConnection>();
        record->Restore(name, minOD, maxOD);
        return record;
    }

    void ReadSection(const CJsonValue& section, const std::string& path, CDrillString& string) {
        const std::int32_t kind = Int(section, path, "kind");
        const std::int32_t quantity = Int(section, path, "quantity");
        const std::string label = Text(section, path, "label");
        // A failed read of the kind returns 0, which must not be taken for a kind from the JSON,
        // so the method stops before the record is chosen.
        if (Failed()) {
            return;
        }
        std::unique_ptr<CComponentItem> record = Record(section, path, kind);
        std::unique_ptr<CConnection> connection = Failed() ? nullptr : Connection(section, path);
        // The section is appended only when all its parts were read, so the string never receives
        // a section made of fallback values. Ownership of the record and the connection passes to
        // the string.
        if (!Failed()) {
            string.AppendSection(kind, quantity, label, std::move(record), std::move(connection));
        }
    }

    // Returns values even after a failure, with zeros and empty texts from the failed one on;
    // JobFromJson tests Failed() before it encodes them.
    StoredDrillingParams Params(const CJsonValue& params, const std::string& path) {
        StoredDrillingParams values;
        values.holeDrag = Double(params, path, "holeDrag");
        values.maxOverpull = Double(params, path, "maxOverpull");
        values.mudWeight = Double(params, path, "mudWeight");
        values.diffPressure = Double(params, path, "diffPressure");
        values.weightOnBit = Double(params, path, "weightOnBit");
        for (const RigTextField& field : kRigTexts) {
            values.rigInfo.*field.member = Text(params, path, field.key);
        }
        values.analysisDate = Int(params, path, "analysisDate");
        values.inclination = Double(params, path, "inclination");
        values.measuredDepth = Double(params, path, "measuredDepth");
        values.trueVerticalDepth = Double(params, path, "trueVerticalDepth");
        values.buildRate = Double(params, path, "buildRate");
        values.dogLegAngle = Double(params, path, "dogLegAngle");
        values.holeType = Int(params, path, "holeType");
        values.hasDogLeg = Int(params, path, "hasDogLeg");
        values.dogLegDepth = Double(params, path, "dogLegDepth");
        return values;
    }

    void Fail(const std::string& path, const std::string& problem) {
        // Later problems are dropped, because they may only follow from the first.
        if (!Failed()) {
            error_ = (path.empty() ? "the job" : path) + " " + problem;
        }
    }

    // Builds the paths shown in messages: "sections[3]" and "kind" give "sections[3].kind", while
    // a member of the root is named by its key alone.
    static std::string Join(const std::string& path, const char* key) {
        return path.empty() ? std::string(key) : path + "." + key;
    }

  private:
    std::string error_;
};

}  // namespace

// The output text is assigned only at the end. On failure it keeps its former content and error
// names the section, counted from 0.
bool JobToJson(const CZalJob& job, std::string& json, std::string& error) {
    const CDrillString& drillString = job.GetDrillString();
    OrderedJson root;
    root["version"] = Text(job.fileVersion);
    OrderedJson sections = OrderedJson::array();
    for (int i = 0; i < drillString.GetSectionCount(); ++i) {
        const std::int32_t kind = drillString.GetSectionKind(i);
        OrderedJson section;
        section["kind"] = kind;
        section["quantity"] = drillString.GetSectionQuantity(i);
        section["label"] = Text(drillString.GetSectionLabel(i));
        const CConnection* connection = drillString.GetSectionConnection(i);
        // RecordJson may have left the section untouched when it answers false; the whole tree is
        // then discarded, so no partial section gets out. A missing connection is refused as well,
        // since the reader demands one.
        if (!RecordJson(kind, drillString.GetSectionItem(i), section) || connection == nullptr) {
            error = "section " + std::to_string(i) + " has no record of its kind " +
                    std::to_string(kind);
            return false;
        }
        section["connection"] = ConnectionJson(*connection);
        sections.push_back(std::move(section));
    }
    root["sections"] = std::move(sections);
    root["drillingParams"] = ParamsJson(job.GetDrillingParams());
    root["useSpecificSettings"] = job.useSpecificSettings ? 1 : 0;
    root["lockUpLoad"] = Number(job.lockUpLoad);
    root["lockDownLoad"] = Number(job.lockDownLoad);
    json = root.dump(2) + "\n";
    return true;
}

// The sections of a job's JSON, taken out of the text while it is parsed: each is encoded as
// soon as it has been read and then dropped, so the parsed tree never holds them all. Several
// "sections" members: the last one counts, as for every other member.
class SectionCollector : public JsonListSink {
  public:
    // Creates the string and the reader up front, so that String() and Failed() work even when the
    // text has no "sections" list and the parser never calls BeginList.
    SectionCollector() { BeginList(); }

    void BeginList() override {
        // The reader is replaced along with the string, so an error found in an earlier "sections"
        // list is forgotten together with its sections.
        string_ = std::make_unique<CDrillString>();
        reader_ = std::make_unique<JobValueReader>();
        count_ = 0;
    }

    void Element(const CJsonValue& section) override {
        // Beyond the most sections a string may have, the job is refused: the rest are only
        // counted, for the message.
        if (!reader_->Failed() && IsSane(Quantity::SectionCount, static_cast<double>(count_ + 1))) {
            reader_->ReadSection(section, "sections[" + std::to_string(count_) + "]", *string_);
        }
        // Counted even when the section was skipped, which keeps the indexes in messages right and
        // lets Count() give the full length of the list, not the number of sections encoded.
        ++count_;
    }

    std::size_t Count() const { return count_; }
    bool Failed() const { return reader_->Failed(); }
    const std::string& Error() const { return reader_->Error(); }
    CDrillString& String() { return *string_; }

  private:
    std::unique_ptr<CDrillString> string_;
    std::unique_ptr<JobValueReader> reader_;
    std::size_t count_ = 0;
};

// The job receives the assembly only in the last step, after the reloaded bytes have passed their
// checks; the earlier returns set error and never reach ApplyAssembly. Problems are reported in a
// fixed order: nesting, syntax, version, the "sections" member, its contents, its length, then the
// remaining values.
bool JobFromJson(std::string_view text, CZalJob& job, std::string& error) {
    // The depth is measured on the raw text, before any of it is parsed into a tree.
    if (zal::JsonNestsDeeperThan(text)) {
        error = "not valid JSON for a job: it nests arrays and objects deeper than " +
                std::to_string(zal::kMaxJsonDepth) + " levels";
        return false;
    }
    SectionCollector sections;
    CJsonValue root;
    if (std::string parseError; !ParseJsonValue(text, root, "sections", sections, parseError)) {
        error = "not valid JSON: " + parseError;
        return false;
    }

    // The job is built from objects read the way a job file is read; they are written as a
    // job file and that is loaded, so every check of a loaded file applies.
    JobValueReader reader;
    const std::string version = reader.Text(root, "", "version");
    // The tag only has to be one the program can read. It is not passed on to WriteAssembly, so it
    // does not choose the form of the bytes written below.
    if (!reader.Failed() && !IsReadableVersionTag(version)) {
        reader.Fail("version", Quoted(version) + " is not a version this program reads");
    }
    // The collector has already taken the sections during the parse; here the member is only
    // checked for being present and a list. Without this check, JSON lacking it would look like a
    // job with no sections.
    const CJsonValue* list = reader.Member(root, "", "sections");
    if (list != nullptr && !list->IsList()) {
        reader.Fail("sections", "must be a list");
    }
    if (!reader.Failed() && sections.Failed()) {
        error = sections.Error();
        return false;
    }
    // A list that is too long does not make the collector fail, since it merely counts the
    // surplus. This check is what refuses it, and it must come before String() is used, which
    // would hold only the first part of the list.
    if (!reader.Failed()) {
        if (const auto problem = CheckSectionCount(static_cast<double>(sections.Count()))) {
            error = DescribeProblemInJson(*problem);
            return false;
        }
    }
    CDrillingParams params;
    if (const CJsonValue* values = reader.Member(root, "", "drillingParams")) {
        params.Restore(reader.Params(*values, "drillingParams"));
    }
    LockLoadSettings lockLoads;
    // As a job file's flag is read: 1 is on, anything else off.
    lockLoads.useSpecificSettings = reader.Int(root, "", "useSpecificSettings") == 1;
    lockLoads.lockUpLoad = reader.Double(root, "", "lockUpLoad");
    lockLoads.lockDownLoad = reader.Double(root, "", "lockDownLoad");
    // Params may have been restored from fallback zeros by now, so this test has to stay ahead of
    // the encoding.
    if (reader.Failed()) {
        error = reader.Error();
        return false;
    }
    // Nothing below needs the parsed tree, so its memory is released before the job is held again
    // as bytes and as loaded contents.
    root = CJsonValue();
    std::ostringstream bytes(std::ios::binary);
    if (!WriteAssembly(bytes, sections.String(), params, lockLoads)) {
        error = "the job could not be encoded";
        return false;
    }
    // Calling str() on the moved stream hands over its buffer instead of copying it; bytes is not
    // used afterwards.
    std::istringstream in(std::move(bytes).str(), std::ios::binary);
    AssemblyContents contents;
    const AssemblyReadResult result = ReadAssembly(in, job.GetDrillingParams(), contents);
    // A value problem is tested first because it can be described in terms of the JSON; the
    // general message is left for the other load failures.
    if (result.valueProblem) {
        error = DescribeProblemInJson(*result.valueProblem);
        return false;
    }
    if (!result.IsOk()) {
        error = "the job does not load: " + result.message;
        return false;
    }
    job.ApplyAssembly(std::move(contents));
    return true;
}
