// The declaration at the head of a library: read to the letter, so that the encoding it names is
// never a guess, and rewritten to name another encoding.
#include <gtest/gtest.h>

#include <string>

#include "tools/quelib/XmlDeclaration.h"

using quelib::XmlDeclaration;

// read succeeds on all of these, a file with no declaration included. present() is false there and
// for "<?xml-stylesheet", whose name only begins like xml, and encoding() is empty whenever none
// is named. Single quotes, space around '=', and a newline or tab between attributes are accepted,
// and the name comes back as written, with its case kept.
TEST(XmlDeclaration, ReadsTheEncodingItNames) {
    struct Case {
        const char* xml;
        bool present;
        const char* encoding;
    };
    const Case cases[] = {
        {"<?xml version=\"1.0\" encoding=\"GBK\"?><L/>", true, "GBK"},
        {"<?xml version='1.1' encoding = 'gb2312' standalone='no' ?>\n<L/>", true, "gb2312"},
        {"<?xml\nversion=\"1.0\"\tstandalone=\"yes\"?><L/>", true, ""},
        {"<L/>", false, ""},
        {"<?xml-stylesheet href=\"a.css\"?><L/>", false, ""},
        {"", false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.xml);
        XmlDeclaration declaration;
        std::string error;
        ASSERT_TRUE(declaration.read(c.xml, error)) << error;
        EXPECT_EQ(declaration.present(), c.present);
        EXPECT_EQ(declaration.encoding(), c.encoding);
    }
}

// Each error phrase is matched within the message. Attributes must come in the order version,
// encoding, standalone, each once and set apart by white space. A "?>" inside a quoted value does
// not end the declaration, and one that does not start at the file's first byte is refused rather
// than read as absent.
TEST(XmlDeclaration, RefusesOneThatBreaksTheRules) {
    struct Case {
        const char* xml;
        const char* error;
    };
    const Case cases[] = {
        {"<?xml version=\"1.0\" encoding=x\"GBK\"?><L/>", "the value of encoding is not in quotes"},
        {"<?xml version=\"1.0\" encoding=\"GBK'?><L/>",
         "the value of encoding has no closing quote"},
        {"<?xml version=\"1.0?>\"?><L/>", "the value of version has no closing quote"},
        {"<?xml version=\"1.0\" encoding=\"GBK\"<L/>", "has no closing \"?>\""},
        {"<?xml encoding=\"GBK\"?><L/>", "it must name the version first"},
        {"<?xml version=\"1.0\" standalone=\"no\" encoding=\"GBK\"?><L/>",
         "encoding is out of place"},
        {"<?xml version=\"1.0\" version=\"1.0\"?><L/>", "version is out of place"},
        {"<?xml version=\"1.0\"encoding=\"GBK\"?><L/>", "encoding is not set apart by white space"},
        {"<?xml version=\"1.0\" encoding \"GBK\"?><L/>", "encoding has no '='"},
        {"<?xml version=\"1.0\" \"GBK\"?><L/>",
         "stray text where an attribute should stand: \"GBK\""},
        {"<?xml version=\"2.0\"?><L/>", "version \"2.0\" is not 1.x"},
        {"<?xml version=\"1.0\" encoding=\"G B K\"?><L/>", "\"G B K\" is not an encoding name"},
        {"<?xml version=\"1.0\" standalone=\"maybe\"?><L/>", "standalone is \"maybe\""},
        {"<?xml?><L/>", "it names no version"},
        {"\n<?xml version=\"1.0\"?><L/>", "does not open the file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.xml);
        XmlDeclaration declaration;
        std::string error;
        EXPECT_FALSE(declaration.read(c.xml, error));
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
    }
}

// withEncoding needs the same text read first. It writes the name double-quoted in place of the
// old value and leaves the other attributes and their quotes alone. Without an encoding it adds
// one after version and before standalone, and the space before "?>" does not stay; without a
// declaration it puts a whole one and a line break in front.
TEST(XmlDeclaration, RewritesTheEncodingItNames) {
    struct Case {
        const char* xml;
        const char* declared;
    };
    const Case cases[] = {
        {"<?xml version=\"1.0\" encoding=\"UTF-8\"?><L/>",
         "<?xml version=\"1.0\" encoding=\"GBK\"?><L/>"},
        {"<?xml version='1.0' encoding='utf-8' standalone='yes'?><L/>",
         "<?xml version='1.0' encoding=\"GBK\" standalone='yes'?><L/>"},
        {"<?xml version=\"1.0\" ?><L/>", "<?xml version=\"1.0\" encoding=\"GBK\"?><L/>"},
        {"<?xml version=\"1.0\" standalone=\"yes\"?><L/>",
         "<?xml version=\"1.0\" encoding=\"GBK\" standalone=\"yes\"?><L/>"},
        {"<L/>", "<?xml version=\"1.0\" encoding=\"GBK\"?>\n<L/>"},
    };
    for (const Case& c : cases) {
        XmlDeclaration declaration;
        std::string error;
        ASSERT_TRUE(declaration.read(c.xml, error)) << error;
        EXPECT_EQ(declaration.withEncoding(c.xml, "GBK"), c.declared);
    }
}
