#include "common/Encode.h"
#include "common/Lng.h"
#include "records/Payload.h"
#include "records/objects/ObjectKinds.h"
#include "tests/asn1/DerWriter.h"
#include "tests/common/TemporaryDir.h"
#include "tests/records/RecordTesting.h"

#include <gmock/gmock.h>

#include <fstream>
#include <set>

// The objects and what is said of them are in tests/data/objects; README.md there says how they
// were made.

namespace {

using ca::FieldForm;

struct Sample {
    std::string name;
    std::string kind;
    Octets octets;
    std::string english;
    std::string russian;
};

// The lines up to one that is `end`.
std::string ReadLines(std::istream& file, std::string_view end) {
    std::string text;
    for (std::string line; std::getline(file, line) && line != end;) {
        text += line + "\n";
    }
    return text;
}

std::vector<Sample> ReadSamples() {
    std::ifstream file(MOD_FOO_TEST_DATA "/objects/samples.txt");
    EXPECT_TRUE(file.is_open());
    std::vector<Sample> samples;
    std::string base64;
    for (Sample sample; file >> sample.name >> sample.kind >> base64;) {
        std::getline(file, sample.english);  // the end of the line
        sample.octets.resize(base64.size());
        sample.octets.resize(
            base64_decode_run(base64.data(), base64.size(), sample.octets.data()).written);
        sample.english = ReadLines(file, "---");
        sample.russian = ReadLines(file, "");
        samples.push_back(sample);
    }
    return samples;
}

// "Caption: text", what is inside below it; the lines of a text with " | " between them.
void Render(const std::vector<ca::DescriptionField>& fields, const std::string& indent,
            std::string& out) {
    for (const ca::DescriptionField& field : fields) {
        std::string text = ca::u16u8(field.text);
        for (std::size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at)) {
            text.replace(at, 1, " | ");
        }
        out += indent + ca::u16u8(field.Caption());
        out += field.oid.empty() ? "" : " (" + ca::u16u8(field.oid) + ")";
        out += field.isCritical.value_or(false) ? "!" : "";
        out += field.form == FieldForm::kObject ? " = " + ca::u16u8(field.kind->Name()) : "";
        out += text.empty() ? "\n" : ": " + text + "\n";
        Render(field.fields, indent + "  ", out);
    }
}

std::string Render(const ca::ObjectDescription& description) {
    std::string out;
    Render(description.fields, "", out);
    return out + (description.error.empty() ? "" : "! " + ca::u16u8(description.error) + "\n");
}

std::size_t CountFields(const std::vector<ca::DescriptionField>& fields) {
    std::size_t count = fields.size();
    for (const ca::DescriptionField& field : fields) {
        count += CountFields(field.fields);
    }
    return count;
}

Octets Repeated(const Octets& element, int count) {
    Octets list;
    for (int i = 0; i < count; ++i) {
        list.insert(list.end(), element.begin(), element.end());
    }
    return list;
}

std::string KindOf(Octets octets, std::string_view label = {}) {
    const ca::ObjectKind* kind = ca::RecogniseObject({label, {}, octets});
    return kind != nullptr ? kind->name : "";
}

class ObjectDescriptionTest : public testing::Test {
  protected:
    ObjectDescriptionTest() {
        tzset();
        SetZORNALng(L"en");
    }
    ~ObjectDescriptionTest() override { SetZORNALng(L"ru"); }
    ObjectDescriptionTest(const ObjectDescriptionTest&) = delete;
    ObjectDescriptionTest& operator=(const ObjectDescriptionTest&) = delete;

    static ca::ObjectDescription Describe(Octets octets, const char* kind,
                                          const wchar_t* language = L"en") {
        SetZORNALng(language);
        const Octets before = octets;
        ca::ObjectDescription description =
            ca::DescribeObject(*ca::FindObjectKind(kind), {{}, {}, octets});
        EXPECT_EQ(before, octets) << "describing changed the octets";
        return description;
    }

  private:
    struct ZoneReset {
        ~ZoneReset() { tzset(); }
    };
    ZoneReset m_reset;  // once the variable is as it was
    ScopedVariable m_zone{"TZ", "MSK-3"};
};

TEST_F(ObjectDescriptionTest, SaysEachKindInBothLanguages) {
    const std::vector<Sample> samples = ReadSamples();
    ASSERT_GE(samples.size(), 20U);
    for (const Sample& sample : samples) {
        SCOPED_TRACE(sample.name);
        ASSERT_EQ(sample.kind, KindOf(sample.octets));
        EXPECT_EQ(sample.english, Render(Describe(sample.octets, sample.kind.c_str())));
        EXPECT_EQ(sample.russian, Render(Describe(sample.octets, sample.kind.c_str(), L"ru")));
    }
}

TEST_F(ObjectDescriptionTest, WritesTheTreeAsJson) {
    for (const Sample& sample : ReadSamples()) {
        SCOPED_TRACE(sample.name);
        ParsedJson json(ToText(Describe(sample.octets, sample.kind.c_str())));
        ASSERT_TRUE(json->IsObject());
        std::set<std::string> keys;
        for (const auto& member : json->GetObject()) {
            EXPECT_TRUE(keys.insert(member.name.GetString()).second) << member.name.GetString();
        }
        EXPECT_TRUE(keys.contains("error"));
        if (sample.name == "pair") {
            EXPECT_STREQ("C=RU, CN=Ivan", (*json)["issuedByThisCa"]["Description"].GetString());
        } else if (sample.name == "stamped") {
            EXPECT_EQ(1U, (*json)["timeStamps"][0]["timeStamp"]["signInfo"].Size());
        } else if (sample.name == "request") {
            EXPECT_STREQ("2.5.29.15", (*json)["requestedExtensions"][1]["OidValue"].GetString());
            EXPECT_TRUE((*json)["requestedExtensions"][1]["Critical"].GetBool());
        } else if (sample.name == "store") {
            EXPECT_STREQ("PKCS #8", (*json)["contents"][1]["bags"][0]["format"].GetString());
        }
    }
}

// What was cut is of its kind as soon as enough is there, and never of another.
TEST_F(ObjectDescriptionTest, DescribesTheBeginningOfACutObject) {
    for (const Sample& sample : ReadSamples()) {
        SCOPED_TRACE(sample.name);
        std::size_t recognised = 0;
        for (std::size_t size = 1; size < sample.octets.size(); ++size) {
            SCOPED_TRACE(size);
            const Octets cut(sample.octets.begin(),
                             sample.octets.begin() + static_cast<std::ptrdiff_t>(size));
            const std::string kind = KindOf(cut);
            if (kind.empty() || (sample.kind == "emptySignedData" && kind == "signature")) {
                continue;  // there may be signers after the cut
            }
            EXPECT_EQ(sample.kind, kind);
            ++recognised;
            const ca::ObjectDescription description = Describe(cut, kind.c_str());
            EXPECT_NE(std::wstring::npos, description.error.find(L"cut off"));
        }
        if (constexpr std::size_t kFewValues = 256; sample.octets.size() > kFewValues) {
            EXPECT_GE(10 * recognised, 3 * sample.octets.size());
        }
    }
}

TEST_F(ObjectDescriptionTest, ShowsNoSecrets) {
    const Octets secret = Text("secret-secret-secret");
    const Octets rsa = Oid("1.2.840.113549.1.1.1");
    const Octets key = Tlv(0x04, secret);
    const Octets number = Tlv(0x02, secret);
    const Octets unknown = Tlv(0xA0, Tlv(0x30, {Oid("1.2.3.4"), Tlv(0x31, key)}));
    const Octets v0 = {2, 1, 0};
    const Octets keyInfo = Tlv(0x30, {v0, Tlv(0x30, rsa), key, unknown});
    const Octets bag = Tlv(0x30, {Oid("1.2.840.113549.1.12.10.1.5"),
                                  Tlv(0xA0, Tlv(0x30, {Oid("1.2.3.4"), Tlv(0xA0, key)}))});
    const Octets data = Oid("1.2.840.113549.1.7.1");
    const auto wrap = [&](const Octets& octets) {
        return Tlv(0x30, {data, Tlv(0xA0, Tlv(0x04, octets))});
    };
    const Octets modulus = Tlv(0x02, Join({{0x00, 0x80}, Octets(63, 0x11)}));
    const Octets exponent = {2, 3, 1, 0, 1};
    const Octets challenge = Tlv(0x30, {Oid("1.2.840.113549.1.9.7"), Tlv(0x31, Tlv(0x0C, secret))});
    const std::pair<const char*, Octets> cases[] = {
        {"privateKey", keyInfo},
        {"privateKey",
         Tlv(0x30, {v0, modulus, exponent, number, number, number, number, number, number})},
        {"privateKey", Tlv(0x30, {v0, modulus, modulus, modulus, modulus, number})},
        {"privateKey", Tlv(0x30, {{2, 1, 1}, key})},
        {"pkcs12", Tlv(0x30, {{2, 1, 3}, wrap(Tlv(0x30, wrap(Tlv(0x30, bag))))})},
        {"attribute", challenge},
    };
    const std::string forms[] = {"secret", "c2VjcmV0", "NlY3JldC", "zZWNyZX", "736563726574"};
    for (const auto& [kind, octets] : cases) {
        SCOPED_TRACE(kind);
        ASSERT_EQ(kind, KindOf(octets));
        const std::string text = ToText(Describe(octets, kind));
        EXPECT_EQ(std::string::npos, text.find("\"error\":\"A")) << text;
        for (const std::string& form : forms) {
            EXPECT_EQ(std::string::npos, text.find("-" + form)) << text;
            EXPECT_EQ(std::string::npos, text.find(form + "2d")) << text;
        }
        EXPECT_EQ(std::string::npos, text.find(forms[1])) << text;
        EXPECT_EQ(std::string::npos, text.find(forms[4])) << text;
    }
}

TEST_F(ObjectDescriptionTest, TellsKindsApart) {
    const auto integer = [](std::size_t octets, unsigned char last) {
        Octets value(octets, 0x71);
        value.back() = last;
        return Tlv(0x02, value);
    };
    const Octets big = integer(128, 0x01);
    const Octets order = integer(21, 0x01);
    const Octets digest = Tlv(0x30, {Oid("2.16.840.1.101.3.4.2.1"), {5, 0}});
    const Octets cipher = Tlv(0x30, {Oid("1.2.840.113549.1.5.13"), Tlv(0x30, Octets())});
    const Octets octets = {4, 2, 1, 2};
    const Octets bits = {3, 2, 0, 1};
    const struct {
        const char* name;
        Octets object;
        const char* kind;
        const char* label = "";
        const char* labelled = "";
    } cases[] = {
        {"RSA, 65537", Tlv(0x30, {big, {2, 3, 1, 0, 1}}), "publicKey", "DH PARAMETERS",
         "dhParameters"},
        {"generator 2", Tlv(0x30, {big, {2, 1, 2}}), "dhParameters"},
        {"generator 5", Tlv(0x30, {big, {2, 1, 5}}), "dhParameters", "RSA PUBLIC KEY", "publicKey"},
        {"a signature's halves", Tlv(0x30, {integer(32, 1), integer(32, 3)}), ""},
        {"p, q, g", Tlv(0x30, {big, order, big}), "dsaParameters"},
        {"p, g, q", Tlv(0x30, {big, big, order}), "dhParameters"},
        {"p, g, length", Tlv(0x30, {big, big, {2, 2, 1, 0}}), "dhParameters"},
        {"three small numbers", Tlv(0x30, {{2, 1, 5}, {2, 1, 3}, {2, 1, 3}}), ""},
        {"digest", Tlv(0x30, {digest, octets}), "digestInfo"},
        {"encrypted key", Tlv(0x30, {cipher, octets}), "encryptedPrivateKey"},
        {"public key", Tlv(0x30, {digest, bits}), ""},
        {"algorithm", cipher, "algorithm"},
        {"curve", Oid("1.2.840.10045.3.1.7"), "ecParameters"},
        {"no curve", Oid("1.2.3.4"), "", "EC PARAMETERS", "ecParameters"},
        {"refused stamp", {0x30, 5, 0x30, 3, 2, 1, 2}, "timeStampResponse"},
        {"no such status", {0x30, 5, 0x30, 3, 2, 1, 6}, ""},
        {"OCSP refusal", {0x30, 3, 0x0A, 1, 6}, "ocspResponse"},
        {"octets of nothing", {0xFF, 1, 2, 3}, "", "CERTIFICATE", "certificate"},
        {"OpenPGP", {0x85, 1, 2, 3}, "", "PGP MESSAGE", "pgp"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.kind, KindOf(c.object));
        EXPECT_EQ(*c.label != 0 ? c.labelled : c.kind, KindOf(c.object, c.label));
    }
}

TEST_F(ObjectDescriptionTest, NamesTheCipherOfAnEncryptedPem) {
    std::string pem =
        "-----BEGIN RSA PRIVATE KEY-----\nProc-Type: 4,ENCRYPTED\n"
        "DEK-Info: AES-256-CBC,0011\n\nMAMBAQA=\n-----END RSA PRIVATE KEY-----\n";
    const std::vector<ca::PayloadItem> items =
        ca::DecodePayload({reinterpret_cast<unsigned char*>(pem.data()), pem.size()});
    ASSERT_EQ(1U, items.size());
    const ca::ObjectKind* kind = ca::RecogniseObject(ca::SourceOf(items[0]));
    ASSERT_NE(nullptr, kind);
    EXPECT_EQ("Format: encrypted PEM\nKey algorithm: RSA\nEncryption: AES-256-CBC\n",
              Render(ca::DescribeObject(*kind, ca::SourceOf(items[0]))));
}

TEST_F(ObjectDescriptionTest, BoundsItsListsAndNests) {
    // 1003 OCSP requests; bags in bags.
    const Octets hash = Tlv(0x30, Oid("1.3.14.3.2.26"));
    const Octets request = Tlv(0x30, Tlv(0x30, {hash, {4, 1, 1}, {4, 1, 2}, {2, 1, 3}}));
    const ca::ObjectDescription requests =
        Describe(Tlv(0x30, Tlv(0x30, Tlv(0x30, Repeated(request, 1003)))), "ocspRequest");
    ASSERT_EQ(1001U, requests.fields.at(1).fields.size());
    EXPECT_EQ(L"\u2026 and 3 more", requests.fields[1].fields.back().text);
    EXPECT_EQ(L"Requests: \u2026 and 3 more", requests.error);

    Octets bags = Tlv(0x30, Octets());
    for (int depth = 0; depth < 40; ++depth) {
        bags = Tlv(0x30, Tlv(0x30, {Oid("1.2.840.113549.1.12.10.1.6"), Tlv(0xA0, bags)}));
    }
    const Octets data = Oid("1.2.840.113549.1.7.1");
    const auto wrap = [&](const Octets& octets) {
        return Tlv(0x30, {data, Tlv(0xA0, Tlv(0x04, octets))});
    };
    const ca::ObjectDescription store =
        Describe(Tlv(0x30, {{2, 1, 3}, wrap(Tlv(0x30, wrap(bags)))}), "pkcs12");
    EXPECT_EQ(L"Bags are nested too deeply", store.error);

    // 60 bags of 1000 attributes: fields beyond the bound are counted.
    const Octets bag =
        Tlv(0x30, {Oid("1.2.840.113549.1.12.10.1.5"), Tlv(0xA0, Octets()),
                   Tlv(0x31, Repeated(Tlv(0x30, {Oid("1.2.3.4"), Tlv(0x31, Octets())}), 1000))});
    const Octets rich = Tlv(0x30, wrap(Tlv(0x30, Repeated(bag, 60))));
    const ca::ObjectDescription bounded = Describe(Tlv(0x30, {{2, 1, 3}, wrap(rich)}), "pkcs12");
    EXPECT_THAT(ca::u16u8(bounded.error), testing::EndsWith(" more"));
    EXPECT_GE(50000U, CountFields(bounded.fields));
    EXPECT_LE(40000U, CountFields(bounded.fields));

    // Messages in messages: described so deep, then named.
    Octets message = wrap(Text("x"));
    for (int depth = 0; depth < 1000; ++depth) {
        message = wrap(message);
    }
    const std::string json = ToText(Describe(message, "data"));
    EXPECT_NE(std::string::npos, json.find("\"content\":\"message without protection\""));
}

TEST_F(ObjectDescriptionTest, TableIsWhole) {
    std::set<std::string> names;
    for (const ca::ObjectKind& kind : ca::AllObjectKinds()) {
        SCOPED_TRACE(kind.name);
        EXPECT_TRUE(names.insert(kind.name).second);
        EXPECT_STRNE(L"", kind.english);
        EXPECT_STRNE(L"", kind.russian);
        EXPECT_EQ(kind.reader == ca::ObjectReader::kDescription, kind.describe != nullptr);
        EXPECT_TRUE(kind.test != nullptr || !kind.shapes.empty() || !kind.labels.empty() ||
                    !kind.contentTypes.IsEmpty());
    }
    std::set<std::string> keys;
    for (const ca::FieldName& name : ca::AllFieldNames()) {
        EXPECT_TRUE(keys.insert(name.key).second) << name.key;
    }
}

}  // namespace
