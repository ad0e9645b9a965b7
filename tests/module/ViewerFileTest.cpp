// What the viewer finds in files, and what it says of it: without windows.

#include "common/ErrorCodes.h"
#include "common/Exception.h"
#include "common/Lng.h"
#include "module/viewer/EntriesModel.h"
#include "module/viewer/FileHeadline.h"
#include "module/viewer/FileModel.h"
#include "module/viewer/FileReader.h"
#include "module/viewer/ItemKinds.h"
#include "module/viewer/Printout.h"
#include "records/objects/ObjectKinds.h"
#include "tests/asn1/DerWriter.h"
#include "tests/common/EnglishTest.h"
#include "tests/common/SampleObjects.h"
#include "tests/module/OpenSslObjects.h"

#include <QAbstractItemModelTester>
#include <QBuffer>
#include <QPdfWriter>
#include <gtest/gtest.h>
#include <openssl/cms.h>

#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

using ca::CFileDocument;
using ca::ItemIndex;
using ca::ItemKind;

CFileDocument Open(const std::string& content, const char* name = "") {
    return CFileDocument::OfFile(
        {reinterpret_cast<const unsigned char*>(content.data()), content.size()}, name);
}

std::string AsString(const Octets& octets) {
    return {octets.begin(), octets.end()};
}

// Of the first object.
std::string OctetsOf(const CFileDocument& document) {
    return {document[1].octets.begin(), document[1].octets.end()};
}

// The names in the list, one a line, indented.
std::string ListOf(const CFileDocument& document) {
    std::string list;
    for (ItemIndex item = 1; item < document.Count(); ++item) {
        for (ItemIndex at = document[item].parent; at != 0; at = document[at].parent) {
            list += "  ";
        }
        list += ca::ListedName(document, item).toStdString() + "\n";
    }
    return list;
}

QString RowText(const ca::ItemDescription& description, const char* key) {
    for (const ca::SummaryRow& row : description.summary.Rows()) {
        if (row.key == key) {
            return row.text;
        }
    }
    return {};
}

struct Sample {
    std::string name;
    std::string kind;
    std::string base64;
};

std::vector<Sample> ReadSamples() {
    std::ifstream file(MOD_FOO_TEST_DATA "/objects/samples.txt");
    std::vector<Sample> samples;
    for (Sample sample; file >> sample.name >> sample.kind >> sample.base64;) {
        samples.push_back(sample);
        for (const char* end : {"---", ""}) {  // of two descriptions
            for (std::string line; std::getline(file, line) && line != end;) {
            }
        }
    }
    return samples;
}

using ViewerFileTest = EnglishTest;

const std::string kCertificateDer = [] {
    const BioPtr memory(BIO_new_mem_buf(kSampleCertificate, -1));
    const X509Ptr certificate(PEM_read_bio_X509(memory.get(), nullptr, nullptr, nullptr));
    return DerOf(certificate.get());
}();

TEST_F(ViewerFileTest, SaysWhatAFileIsAndListsAllOfIt) {
    const std::string pem = kSampleCertificate;
    const struct {
        std::string content;
        const char* english;
        const char* russian;
        const char* list;
    } cases[] = {
        {pem, "Certificate", "Сертификат", "Иванов Иван\n"},
        {pem + kSampleCrl + pem + "-----BEGIN X-----\n%%\n-----END X-----\n",
         "2 certificates, 1 revocation list, 1 unreadable part",
         "2 сертификата, 1 список отзыва, 1 нечитаемая часть",
         "Иванов Иван\nRevocation list: Иванов Иван\nИванов Иван\nUnreadable part: X\n"},
        {kSampleCrl, "Revocation list, 1 entry", "Список отзыва, 1 запись",
         "Revocation list: Иванов Иван\n"},
        {kSampleMessage, "Signed message, 1 signature, content enclosed",
         "Подписанное сообщение, 1 подпись, содержимое внутри",
         "Signed message\n  Signature: Анна Петрова\n"
         "    Countersignature: C=RU, CN=Борис Орлов, 0b22\n  Анна Петрова\n"},
        {kSampleEnvelope, "Enveloped message, 2 recipients",
         "Зашифрованное сообщение, 2 получателя",
         "Enveloped message\n  Recipient: Анна Петрова, 0a11\n  Recipient: Key: c0ffee\n"},
        {kCertificateDer + "\n", "Certificate", "Сертификат", "Иванов Иван\n"},
        {kCertificateDer + AsString({0x05, 0x00, 0x01}),
         "1 certificate, 1 other object, 1 unreadable part",
         "1 сертификат, 1 другой объект, 1 нечитаемая часть",
         "Иванов Иван\nASN.1 data\nUnreadable part\n"},
        {"-----BEGIN PRIVATE KEY-----\nMAA=\n-----END PRIVATE KEY-----\n", "Private key",
         "Закрытый ключ", "Private key\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.english);
        const CFileDocument document = Open(c.content);
        EXPECT_EQ(ca::Headline(document, 0), c.english);
        EXPECT_EQ(ListOf(document), c.list);
        const ca::CLanguageScope scope(Ru::LangID);
        EXPECT_EQ(ca::Headline(document, 0), c.russian);
    }
}

// Every other kind of object is described in the words of the records, and what is inside it is
// listed below it.
TEST_F(ViewerFileTest, ListsWhatOtherObjectsHold) {
    const std::map<std::string, const char*> lists = {
        {"response", "OCSP response\n  Authority\n"},
        {"stampResponse", "    Signature: Stamps\n    Stamps\n"},
        {"pair", "Certificate pair\n  Authority\n  Ivan\n"},
    };
    const std::vector<Sample> samples = ReadSamples();
    EXPECT_GT(samples.size(), 15U);
    for (const auto& [name, kind, base64] : samples) {
        SCOPED_TRACE(name);
        const CFileDocument document = Open(base64);
        const ItemIndex first = document.FirstItem();
        ASSERT_EQ(document[first].kind, ItemKind::kObject);
        EXPECT_EQ(document[first].object->name, kind);
        const ca::ItemDescription said = ca::DescribeItem(document, first);
        EXPECT_GT(said.fields.Size(), 2U);
        EXPECT_EQ(said.title, ca::Headline(document, first));
        EXPECT_TRUE(RowText(said, "faults").isEmpty());
        if (const auto list = lists.find(name); list != lists.end()) {
            EXPECT_NE(ListOf(document).find(list->second), std::string::npos) << ListOf(document);
        }
    }
}

TEST_F(ViewerFileTest, CountsInTheFormsOfBothLanguages) {
    const std::pair<std::size_t, const char*> cases[] = {
        {1, "1 подпись"},   {2, "2 подписи"},      {5, "5 подписей"},     {11, "11 подписей"},
        {21, "21 подпись"}, {112, "112 подписей"}, {1003, "1003 подписи"}};
    const ca::CLanguageScope scope(Ru::LangID);
    for (const auto& [count, text] : cases) {
        EXPECT_EQ(ca::Counted(count, ca::ViewerWord::kSignatures), text);
    }
}

// A message of three signers whose certificates are in it, and of one whose is not.
TEST_F(ViewerFileTest, ShowsWithEachSignatureItsOwnSigner) {
    const KeyPtr key(EVP_EC_gen("P-256"));
    const BioPtr content(BIO_new_mem_buf("content", -1));
    using CmsPtr = std::unique_ptr<CMS_ContentInfo, Freer<CMS_ContentInfo_free>>;
    const CmsPtr message(CMS_sign(nullptr, nullptr, nullptr, content.get(), CMS_PARTIAL));
    std::vector<X509Ptr> certificates;
    for (const char* name : {"Z stamp service", "B signer", "A signer", "Not inside"}) {
        certificates.push_back(Issue(name, std::string("CA of ") + name, key.get(), key.get()));
        X509* const certificate = certificates.back().get();
        const bool isInside = certificates.size() != 4;
        CMS_add1_signer(message.get(), certificate, key.get(), EVP_sha256(),
                        isInside ? 0U : CMS_NOCERTS);
    }
    CMS_final(message.get(), content.get(), nullptr, 0);
    const CFileDocument document =
        Open(Der<CMS_ContentInfo>(message.get(), &i2d_CMS_ContentInfo), "m.p7s");

    std::multiset<std::string> named;
    for (ItemIndex item = 0; item < document.Count(); ++item) {
        if (document[item].kind != ItemKind::kSignature) {
            continue;
        }
        const ca::ItemDescription said = ca::DescribeItem(document, item);
        const QString signer = RowText(said, "signer.CN");
        named.insert(signer.toStdString());
        const ItemIndex certificate = document.SignerOf(item);
        if (signer.isEmpty()) {
            EXPECT_EQ(certificate, ca::kNoItem);
            EXPECT_TRUE(RowText(said, "issuer.CN") == "CA of Not inside");
            EXPECT_EQ(document.PathOf(item).end, ca::PathEnd::kNoSigner);
        } else {
            EXPECT_EQ(RowText(said, "issuer.CN"), "CA of " + signer);
            EXPECT_EQ(ca::ListedName(document, certificate), signer);
            EXPECT_EQ(ca::ListedName(document, item), "Signature: " + signer);
        }
    }
    EXPECT_EQ(named, (std::multiset<std::string>{"", "A signer", "B signer", "Z stamp service"}));
    EXPECT_EQ(ca::Headline(document, 0), "Signed message, 4 signatures, content enclosed");
}

TEST_F(ViewerFileTest, SaysWhyAPathEnds) {
    const KeyPtr key(EVP_EC_gen("P-256"));
    const auto certificate = [&](const char* name, const char* issuer) {
        return PemOf(Issue(name, issuer, key.get(), key.get()).get());
    };
    const struct {
        std::string content;
        std::size_t length;
        ca::PathEnd end;
    } cases[] = {
        {certificate("A", "B") + certificate("B", "C") + certificate("C", "C"), 3,
         ca::PathEnd::kRoot},
        {certificate("A", "B") + certificate("B", "C"), 2, ca::PathEnd::kNoIssuer},
        {certificate("A", "B") + certificate("B", "A"), 2, ca::PathEnd::kRepeats},
    };
    for (const auto& c : cases) {
        const CFileDocument document = Open(c.content);
        const ca::ItemPath path = document.PathOf(1);
        EXPECT_EQ(path.items.size(), c.length);
        EXPECT_EQ(path.end, c.end);
    }
}

TEST_F(ViewerFileTest, ListsThousandsAndCountsWhatIsTooMuch) {
    std::string many;
    for (int i = 0; i < 10000; ++i) {
        many += kCertificateDer;
    }
    CFileDocument document = Open(many);
    EXPECT_EQ(ca::Headline(document, 0), "10000 certificates");
    document.Append(Open(kSampleMessage, "m.p7s"));
    document.Append(Open(kSampleEnvelope, "e.p7m"));
    EXPECT_EQ(ca::Headline(document, 10002),
              "3 files. m.p7s: Signed message, 1 signature, content enclosed");
    ca::CFileModel model;
    const QAbstractItemModelTester tester(&model,
                                          QAbstractItemModelTester::FailureReportingMode::Fatal);
    model.SetDocument(&document, 0);
    EXPECT_EQ(model.rowCount(), 3);
    EXPECT_EQ(model.rowCount(model.index(0, 0)), 10000);
    EXPECT_EQ(ca::CFileModel::ItemOf(model.IndexOf(10005)), 10005U);

    const std::size_t count = ca::CFileReader::kMaxItems + 9;
    std::string empty;
    for (std::size_t i = 0; i < count; ++i) {
        empty.append("0\0", 2);
    }
    const CFileDocument cut = Open(empty);
    EXPECT_EQ(cut.Count(), ca::CFileReader::kMaxItems + 1);
    EXPECT_EQ(ca::ListedName(cut, ca::CFileReader::kMaxItems).toStdString(), "… and 10 more");
}

TEST_F(ViewerFileTest, TellsWhereAFileIsDamaged) {
    const struct {
        std::string content;
        const char* sentence;
    } cases[] = {
        {kCertificateDer.substr(0, 300),
         "Octet 0: SEQUENCE announces 571 octets of content, 296 are there."},
        {kCertificateDer + AsString({0x30, 0x80, 0x05, 0x00}),
         "Octet 579: the data end too early."},
        {AsString({0x30, 0x02, 0x00, 0x00}), "Octet 2: no element can begin this way."},
        {kSampleCertificate + std::string("-----BEGIN X-----\n-----END X-----\n"),
         "The block does not decode: it is no Base64."},
    };
    for (const auto& c : cases) {
        const CFileDocument document = Open(c.content);
        const auto last = static_cast<ItemIndex>(document.Count() - 1);
        EXPECT_EQ(ca::DamageText(document, last), c.sentence);
        EXPECT_EQ(RowText(ca::DescribeItem(document, last), "damage"), c.sentence);
    }
    for (const char* letter : {"Dear Ivan,\n", " \n", ""}) {
        EXPECT_THROW(Open(letter), ca::Exception);
    }
}

// Cuts and changes all over messages and a time stamp: nothing is read outside, whatever stands
// there.
TEST_F(ViewerFileTest, DescribesDamagedMessagesOfEveryLength) {
    const auto describe = [](const std::string& content) {
        const CFileDocument document = Open(content);
        for (ItemIndex item = 0; item < document.Count(); ++item) {
            EXPECT_FALSE(ca::DescribeItem(document, item).title.isEmpty());
            document.PathOf(item);
        }
    };
    for (const ca::ObjectKind& kind : ca::AllObjectKinds()) {  // labels of what is not there
        const std::string label(kind.labels.substr(0, kind.labels.find('|')));
        for (const char* base64 : {"MAA=", "MAQwADAA", "MIA="}) {
            describe("-----BEGIN " + label + "-----\n" + base64 + "\n-----END " + label +
                     "-----\n");
        }
    }
    std::vector<std::string> wholes{OctetsOf(Open(kSampleMessage)),
                                    OctetsOf(Open(kSampleEnvelope))};
    for (const Sample& sample : ReadSamples()) {
        if (sample.name == "stampResponse") {
            wholes.push_back(OctetsOf(Open(sample.base64)));
        }
    }
    EXPECT_EQ(wholes.size(), 3U);
    for (const std::string& whole : wholes) {
        for (std::size_t place = 4; place < whole.size(); place += 11) {
            describe(whole.substr(0, place));
            std::string changed = whole;
            changed[place] = static_cast<char>(changed[place] ^ (place % 2 != 0 ? 0x20 : 0xFF));
            describe(changed);
        }
    }
}

// version, algorithm, issuer, time, and entries: serials 1000, 1001...; the entry 10 names an
// issuer, which carries over (RFC 5280, 5.3.3).
TEST_F(ViewerFileTest, FindsAnyEntryOfALongList) {
    const Octets time = Tlv(0x17, Text("260101000000Z"));
    const Octets issuer = Tlv(0x30, Extension("2.5.29.29", Tlv(0x30, Tlv(0xA4, Name("Other")))));
    constexpr int kCount = 700;
    Octets entries;
    for (int i = 0; i < kCount; ++i) {
        const int serial = 0x1000 + i;
        const Octets number = Tlv(0x02, {static_cast<unsigned char>(serial >> 8),
                                         static_cast<unsigned char>(serial & 0xFF)});
        const Octets entry = Tlv(0x30, {number, time, i == 10 ? issuer : Octets()});
        entries.insert(entries.end(), entry.begin(), entry.end());
    }
    const Octets algorithm = Algorithm("1.2.3");
    const Octets tbs =
        Tlv(0x30, {Tlv(0x02, {0x01}), algorithm, Name("X"), time, Tlv(0x30, entries)});
    Octets list = Tlv(0x30, {tbs, algorithm, Tlv(0x03, {0x00, 0x00})});
    ca::CEntriesModel model;
    const QAbstractItemModelTester tester(&model,
                                          QAbstractItemModelTester::FailureReportingMode::Fatal);
    model.SetList(list);
    ASSERT_EQ(model.rowCount(), kCount);
    const auto text = [&model](int row, int column) {
        return model.index(row, column).data().toString();
    };
    for (const int row : {0, 255, 256, 511, 699}) {
        EXPECT_EQ(text(row, ca::CEntriesModel::kSerial), QString::number(0x1000 + row, 16));
        EXPECT_EQ(text(row, ca::CEntriesModel::kIssuer), row < 10 ? "" : "CN=Other") << row;
    }
    EXPECT_EQ(model.FindSerial("12:B0", 0, /*forward=*/true), 0x2B0);
    EXPECT_EQ(model.FindSerial("12b0", 0x2B1, /*forward=*/true), 0x2B0);  // round the end
    EXPECT_EQ(model.FindSerial("11", 600, /*forward=*/false), 0x211);     // 1211
    EXPECT_EQ(model.FindSerial("11", 0, /*forward=*/false), 0x211);
    EXPECT_EQ(model.FindSerial("ffff", 0, /*forward=*/true), -1);
    EXPECT_TRUE(model.TextOf(3).contains("Serial number: 1003"));
    model.SetList({});
    EXPECT_EQ(model.rowCount(), 0);
}

TEST_F(ViewerFileTest, PrintsOnAsManyPagesAsItTakes) {
    const auto pages = [](const QString& text) {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter pdf(&buffer);
        ca::PrintText(pdf, "title", text);
        return buffer.data().count("/Type /Page\n");
    };
    EXPECT_EQ(pages("one line"), 1);
    EXPECT_GT(pages(QString("line\n").repeated(300)), 2);
}

}  // namespace
