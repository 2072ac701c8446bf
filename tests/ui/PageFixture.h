#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <QWidget>
#include <cstdint>
#include <memory>
#include <string>

#include "model/DrillString.h"
#include "model/DrillingParams.h"
#include "ui/WizardFixture.h"

namespace uitest {

// A wizard whose string is built and whose pages are reached as the user reaches them: the
// introduction with "Build New String", the string page with a string of every record class,
// and every page before the one under test with sound values.
class PageFixture : public WizardFixture {
  protected:
    // Opens the wizard and moves on to the page; the string is put in place on the string
    // page, where the user would have built it.
    void GoTo(CZalSheet::PageId id) {
        OpenSheet();
        QApplication::setActiveWindow(sheet.get());
        ClickNext();
        ASSERT_EQ(sheet->currentId(), CZalSheet::kBuildPage);
        if (sheet->GetDrillString().GetSectionCount() == 0) {
            zaltest::BuildMixedString(sheet->GetDrillString());
        }
        MoveOnTo(id);
    }

    virtual void OpenSheet() { OpenWizard(); }

    // Next on every page up to the one given, with the fixture's values.
    void MoveOnTo(CZalSheet::PageId id) {
        while (sheet->currentId() < id) {
            const int before = sheet->currentId();
            if (before == CZalSheet::kDrillPropPage) {
                FillDrillingProperties();
            }
            ClickNext();
            ASSERT_GT(sheet->currentId(), before) << "stopped by: " << LastBoxText();
        }
        ASSERT_EQ(sheet->currentId(), id);
    }

    void FillDrillingProperties() {
        TypeAndLeave(PageEdit("weightOnBitEdit"), QStringLiteral("25000"));
        TypeAndLeave(PageEdit("holeDragEdit"), QStringLiteral("5000"));
        TypeAndLeave(PageEdit("mudWeightEdit"), QStringLiteral("10.5"));
        TypeAndLeave(PageEdit("diffPressureEdit"), QStringLiteral("250"));
        TypeAndLeave(PageEdit("maxOverpullEdit"), QStringLiteral("400000"));
    }

    // Whether Next moved the wizard on.
    bool Next() {
        const int before = sheet->currentId();
        ClickNext();
        return sheet->currentId() != before;
    }

    QWidget* CurrentPage() const { return sheet->currentPage(); }

    template <class T>
    T* On(const char* name) const {
        T* widget = CurrentPage()->findChild<T*>(QLatin1String(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }
    QLineEdit* PageEdit(const char* name) const { return On<QLineEdit>(name); }
    QString LabelText(const char* name) const {
        const QLabel* label = On<QLabel>(name);
        return label != nullptr ? label->text() : QString();
    }

    // Types into the edit and moves the focus on, as the Tab key does.
    void TypeAndLeave(QLineEdit* edit, const QString& text) {
        if (text.isEmpty()) {
            ASSERT_NE(edit, nullptr);
            edit->setFocus();
            edit->selectAll();
            QTest::keyClick(edit, Qt::Key_Delete);
        } else {
            Type(edit, text);
        }
        Leave(edit);
    }
    void Leave(QWidget* edit) {
        ASSERT_NE(edit, nullptr);
        ASSERT_TRUE(edit->hasFocus());
        QTest::keyClick(edit, Qt::Key_Tab);
        ASSERT_FALSE(edit->hasFocus());
    }

    std::string LastBoxText() const {
        return prompts.boxes.empty() ? std::string() : prompts.boxes.back().text;
    }

    CDrillingParams& Params() { return sheet->GetDrillingParams(); }
    CDrillString& String() { return sheet->GetDrillString(); }
};

}  // namespace uitest
