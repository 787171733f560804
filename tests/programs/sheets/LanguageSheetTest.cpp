/*
 * Imports language sheets from fixture files and checks the resulting text table and the errors.
 */
#include <gmock/gmock.h>

#include "programs/sheets/LanguageSheet.h"

using testing::HasSubstr, testing::ThrowsMessage;

TEST(LanguageSheet, ImportsEveryRowUnderTheHeader) {
    // Compares only the tail. The blank cell in row 7 stays as an empty column, so later languages
    // keep their places.
    EXPECT_THAT(LanguageLibrary::Import(FIXTURES "/texts.xls").ToTextTable(),
                testing::EndsWith("Japanese.\n10034\t发送\t發送\tSend\t送信\n7\t两\\n行\t\t12\t二行\n"));
}

TEST(LanguageSheet, NamesWhatItCannotImport) {
    EXPECT_THAT([] { LanguageLibrary::Import(FIXTURES "/bad-id.xls"); },
                ThrowsMessage<std::runtime_error>(HasSubstr("Row 3")));
    EXPECT_THROW(LanguageLibrary::Import(FIXTURES "/absent.xls"), std::runtime_error);
    // A file that exists but is no sheet.
    EXPECT_THROW(LanguageLibrary::Import(FIXTURES "/LanguageSheetTest.cpp"), std::runtime_error);
}
