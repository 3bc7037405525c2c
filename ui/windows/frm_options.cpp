// SPDX-FileCopyrightText: 2026 Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/windows/frm_options.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>

#include "ui/windows/design_font.h"
#include "ui/windows/enter_clicks.h"
#include "ui/windows/level_text.h"
#include "ui/windows/list_focus.h"
#include "ui/windows/radio_group_access.h"
#include "ui/windows/text_fit.h"
#include "ui/windows/window_placement.h"

namespace kelmora {

namespace {

// Each list holds the eight values 3..10; the item at index i stands for i + 3. A one-digit
// value has a leading blank, so that the digits line up.
constexpr Int16 kListOffset = 3;

// The items are added in ascending order from kMinBoardSize, and that order is what ties a row to
// its value. The first value has to equal kListOffset, or ListValue and SetListValue would both be
// off by the difference.
QListWidget* MakeValueList(const char* name, QWidget* frame, int left, int top) {
    auto* list = new QListWidget(frame);
    list->setObjectName(QString::fromLatin1(name));
    list->setGeometry(left, top, 25, 108);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setUniformItemSizes(true);
    for (Int16 value = kMinBoardSize; value <= kMaxBoardSize; ++value) {
        // The field width of 2 pads on the left: 3 becomes " 3", while 10 fills the field.
        list->addItem(QStringLiteral("%1").arg(value, 2));
    }
    return list;
}

QLabel* MakeLabel(const char* name, const QString& caption, QWidget* frame, QRect geometry) {
    auto* label = new QLabel(caption, frame);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(geometry);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    CondenseToFit(*label);
    return label;
}

// The geometry is in the window's coordinates, but parts made with this frame as their parent are
// placed relative to the frame's own corner.
QGroupBox* MakeFrame(const char* name, const QString& caption, QWidget* window, QRect geometry) {
    auto* frame = new QGroupBox(caption, window);
    frame->setObjectName(QString::fromLatin1(name));
    frame->setGeometry(geometry);
    return frame;
}

// A list is known by its label, to the screen reader as to the eye.
void LabelList(QLabel& label, QListWidget& list, const QString& description) {
    label.setBuddy(&list);
    list.setAccessibleName(label.text());
    list.setAccessibleDescription(description);
    TellChosenItemOnFocus(list);
    MarkKeyboardFocus(list);
}

// Row 0 gives 3 and row 4 gives 7. This is the inverse of SetListValue, so both must use the same
// offset.
Int16 ListValue(const QListWidget& list) {
    return static_cast<Int16>(ChosenRow(list) + kListOffset);
}

// A value of 4 selects row 1. A value outside 3..10 has no row and would leave the list without a
// current item.
void SetListValue(QListWidget& list, Int16 value) {
    list.setCurrentRow(value - kListOffset);
}

}  // namespace

// Builds the parts once; Activate fills them from the settings at each showing. The settings and
// the help sink are kept by reference, so both must outlive the dialog. The widgets have the
// dialog or one of its frames as parent, and Qt deletes them with it.
FrmOptions::FrmOptions(Settings& settings, HelpSink& help, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      settings_(settings),
      help_(help) {
    setObjectName(QStringLiteral("FrmOptions"));
    setWindowTitle(QCoreApplication::translate("FrmOptions", "Kelmora     Options"));
    // The parts sit at absolute positions with no layout to move them, so the size is fixed.
    setFixedSize(284, 298);
    setFont(DesignFont(kDesignPointSize, true));
    // Blocks input to the parent window while the dialog is open.
    setWindowModality(Qt::WindowModal);

    QGroupBox* fraPlayfield =
        MakeFrame("FraPlayfield", QCoreApplication::translate("FrmOptions", "Playfield"), this,
                  {8, 8, 121, 161});
    QLabel* lblRows = MakeLabel("LblRows", QCoreApplication::translate("FrmOptions", "Rows"),
                                fraPlayfield, {16, 24, 34, 17});
    lstRows_ = MakeValueList("LstRows", fraPlayfield, 24, 40);
    QLabel* lblColumns =
        MakeLabel("LblColumns", QCoreApplication::translate("FrmOptions", "Columns"), fraPlayfield,
                  {64, 24, 49, 17});
    lstColumns_ = MakeValueList("LstColumns", fraPlayfield, 64, 40);

    QGroupBox* fraSW =
        MakeFrame("FraSW", QCoreApplication::translate("FrmOptions", "Winning Number"), this,
                  {144, 8, 129, 161});
    QLabel* lblSSW = MakeLabel("LblSSW", QCoreApplication::translate("FrmOptions", "Human"), fraSW,
                               {12, 24, 40, 13});
    lstHuman_ = MakeValueList("LstHuman", fraSW, 24, 40);
    QLabel* lblCSW = MakeLabel("LblCSW", QCoreApplication::translate("FrmOptions", "Computer"),
                               fraSW, {64, 24, 56, 17});
    lstComputer_ = MakeValueList("LstComputer", fraSW, 64, 40);

    LabelList(*lblRows, *lstRows_,
              QCoreApplication::translate("FrmOptions", "The number of rows of the board"));
    LabelList(*lblColumns, *lstColumns_,
              QCoreApplication::translate("FrmOptions", "The number of columns of the board"));
    LabelList(*lblSSW, *lstHuman_,
              QCoreApplication::translate("FrmOptions", "The pieces in a line with which you win"));
    LabelList(*lblCSW, *lstComputer_,
              QCoreApplication::translate("FrmOptions",
                                          "The pieces in a line with which the computer wins"));

    QGroupBox* fraLevel = MakeFrame("FraLevel", QCoreApplication::translate("FrmOptions", "Level"),
                                    this, {8, 184, 121, 97});
    TellRadioGroupOnce(*fraLevel);
    levelGroup_ = new QButtonGroup(this);
    // OptLevel(0) to OptLevel(2), captioned with the levels' names.
    const QRect levelGeometry[] = {{20, 27, 93, 17}, {20, 47, 97, 17}, {20, 67, 93, 17}};
    // The level itself serves as index into levelGeometry and optLevel_ and as the button's id, so
    // the levels must stay consecutive from 0 and the arrays must grow with them.
    for (Int16 i = kBeginner; i <= kExpert; ++i) {
        auto* button = new QRadioButton(LevelText(i), fraLevel);
        button->setObjectName(QStringLiteral("OptLevel(%1)").arg(i));
        button->setGeometry(levelGeometry[i]);
        CondenseToFit(*button);
        button->setAccessibleDescription(
            QCoreApplication::translate("FrmOptions", "The level at which the computer plays"));
        // The explicit id makes idClicked deliver the level directly; without it Qt would assign
        // negative ids of its own.
        levelGroup_->addButton(button, i);
        optLevel_[i] = button;
    }
    optLevel_[kBeginner]->setChecked(true);
    // idClicked follows clicks, not setChecked, so when Activate checks a button the settings are
    // not written.
    connect(levelGroup_, &QButtonGroup::idClicked, this, &FrmOptions::OptLevelClick);

    cmdOK_ = new QPushButton(QCoreApplication::translate("FrmOptions", "OK"), this);
    cmdOK_->setObjectName(QStringLiteral("CmdOK"));
    cmdOK_->setGeometry(168, 200, 89, 25);
    cmdOK_->setDefault(true);
    connect(cmdOK_, &QPushButton::clicked, this, &FrmOptions::CmdOKClick);

    cmdCancel_ = new QPushButton(QCoreApplication::translate("FrmOptions", "Cancel"), this);
    cmdCancel_->setObjectName(QStringLiteral("CmdCancel"));
    cmdCancel_->setGeometry(168, 248, 89, 25);
    // Cancel and Escape both end in the overridden reject, so both put the level back.
    connect(cmdCancel_, &QPushButton::clicked, this, &FrmOptions::reject);

    QWidget* tabOrder[] = {lstRows_,     lstColumns_,  lstHuman_, lstComputer_, optLevel_[0],
                           optLevel_[1], optLevel_[2], cmdOK_,    cmdCancel_};
    // Starts at 1 because each step links a widget to the one before it: nine widgets make eight
    // links, set from first to last so that the chain holds.
    for (std::size_t i = 1; i < std::size(tabOrder); ++i) {
        setTabOrder(tabOrder[i - 1], tabOrder[i]);
    }
    // Enter in a list or on a level button clicks OK, whatever the desktop's theme.
    EnterClicks(*cmdOK_, {lstRows_, lstColumns_, lstHuman_, lstComputer_, optLevel_[0],
                          optLevel_[1], optLevel_[2]});
}

void FrmOptions::Centre(std::function<void()> placed) {
    // The window system's window, still hidden, so that the window manager can tell its frame.
    // Made here rather than through winId(), which would also give each part of the main window
    // a native window of its own.
    create();
    CentreOnScreen(*this, std::move(placed));
}

void FrmOptions::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // A spontaneous show comes from the window system (for instance a desktop switch); only a
    // showing by the program activates the dialog.
    if (!event->spontaneous()) Activate();
}

// Loads the settings into the controls at each showing, so list choices left over from a cancelled
// dialog are dropped.
void FrmOptions::Activate() {
    SetListValue(*lstRows_, settings_.Rows);
    SetListValue(*lstColumns_, settings_.Columns);
    SetListValue(*lstHuman_, settings_.HumanWinNumber);
    SetListValue(*lstComputer_, settings_.ComputerWinNumber);
    // Remembered before the user can click a level button, since OptLevelClick overwrites
    // settings_.Level at once and reject needs the earlier value.
    savedLevel_ = settings_.Level;
    // The level is used as an index unchecked, so it must lie in kBeginner..kExpert.
    optLevel_[settings_.Level]->setChecked(true);
    lstRows_->setFocus();
}

// Unlike the lists, whose values wait for OK, a level takes effect in the shared settings with the
// click; CmdOKClick therefore has no level to store.
void FrmOptions::OptLevelClick(int index) {
    settings_.Level = static_cast<Int16>(index);
}

// Copies the four lists into the shared settings; with row 3 chosen in LstRows, Rows becomes 6.
void FrmOptions::CmdOKClick() {
    // Stored before the dialog is hidden: hiding it lets the main window's activation check
    // read Rows and Columns.
    settings_.Rows = ListValue(*lstRows_);
    settings_.Columns = ListValue(*lstColumns_);
    settings_.HumanWinNumber = ListValue(*lstHuman_);
    settings_.ComputerWinNumber = ListValue(*lstComputer_);
    accept();
}

// Only the level needs undoing, because the lists have not been written to the settings. It is
// restored before the base class hides the dialog, so that code running on the hide already sees
// the old level.
void FrmOptions::reject() {
    settings_.Level = savedLevel_;
    QDialog::reject();
}

// F1 is accepted here so that it does not travel on to the parent window.
void FrmOptions::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_F1) {
        help_.Show(HelpTopic::OptionsDialog);
        event->accept();
        return;
    }
    // The base class turns Escape into a call of reject and Enter into a click on the default
    // button; without this call both keys would be lost here.
    QDialog::keyPressEvent(event);
}

}  // namespace kelmora
