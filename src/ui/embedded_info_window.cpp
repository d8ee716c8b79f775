/*
 * Shows a radio's embedded identification and history in a read-only dialog. A presenter turns the
 * info, the model title and the language into a view state of labelled texts and choices, and the
 * constructor only lays that state out. The layout has a grid of two label-and-box columns, a band
 * text line, a three-line maintenance reason, a dealer group and one close button.
 * ShowEmbeddedInfoWindow runs the dialog modally and returns once it is closed.
 */
#include "ui/embedded_info_window.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/view_helpers.h"

namespace hvt {

namespace {

// Converts with QString::fromStdString, so the presenter's strings are read as UTF-8.
QString Text(const std::string& text) { return QString::fromStdString(text); }

// Labels sit right-aligned in front of their boxes, with the box as buddy.
QLabel* NewLabel(const std::string& text, QWidget* buddy) {
  auto* label = new QLabel(Text(text));
  label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  label->setBuddy(buddy);
  return label;
}

// Read-only, yet the user can select and copy what it shows.
QLineEdit* NewBox(const LabelledText& field) {
  auto* box = new QLineEdit(Text(field.Text));
  box->setReadOnly(true);
  box->setAccessibleName(Text(field.Label));
  // Putting the cursor at the start scrolls a value wider than the box so its beginning shows
  // rather than its end.
  box->setCursorPosition(0);
  // Room for the widest field the radio keeps, sixteen characters, and the box's margins.
  const QFontMetrics metrics = box->fontMetrics();
  // For example, with '0' and the average character both 7 px wide, the minimum is 16*7 + 3*7 =
  // 133 px.
  box->setMinimumWidth(metrics.horizontalAdvance(QString(16, QLatin1Char('0'))) +
                       3 * metrics.averageCharWidth());
  return box;
}

// Each entry's Value becomes the item's user data next to its text; Selected is applied as a plain
// index, so -1 shows no item.
QComboBox* NewList(const LabelledChoice& choice) {
  auto* list = new QComboBox;
  for (const ListEntry& entry : choice.List.Entries) list->addItem(Text(entry.Text), entry.Value);
  list->setCurrentIndex(choice.List.Selected);
  list->setEnabled(choice.List.Enabled);
  list->setAccessibleName(Text(choice.Label));
  return list;
}

// A label and its box in one row of a grid of two such columns.
void AddRow(QGridLayout* grid, int row, int column, const std::string& label, QWidget* field) {
  // Column 0 uses grid columns 0 and 1 and column 1 uses 3 and 4, which leaves grid column 2 empty
  // as the gap between them.
  grid->addWidget(NewLabel(label, field), row, column * 3);
  grid->addWidget(field, row, column * 3 + 1);
}

}  // namespace

EmbeddedInfoWindow::EmbeddedInfoWindow(const AppContext& context, const EmbeddedInfo& info, QWidget* parent)
    : QDialog(parent), presenter_(info, context.ModelTitle(), context.LanguageId()) {
  const EmbeddedInfoViewState& state = presenter_.State();
  setWindowTitle(Text(state.Title));
  setObjectName(QStringLiteral("embeddedInfoWindow"));

  // Left: how the radio is identified; right: its production and service history. Added in the
  // order the Tab key visits them.
  auto* grid = new QGridLayout;
  // The 12 px empty column separates the two halves, and only the box columns 1 and 4 stretch, so
  // widening the window widens boxes and not labels.
  grid->setColumnMinimumWidth(2, 12);
  grid->setColumnStretch(1, 1);
  grid->setColumnStretch(4, 1);
  // Kept so the constructor can give it focus once everything is built.
  QWidget* first = NewBox(state.AreaCode);
  AddRow(grid, 0, 0, state.AreaCode.Label, first);
  AddRow(grid, 1, 0, state.ManufactureCode.Label, NewBox(state.ManufactureCode));
  AddRow(grid, 2, 0, state.UserCode.Label, NewBox(state.UserCode));
  AddRow(grid, 3, 0, state.RadioType.Label, NewList(state.RadioType));
  QComboBox* band = NewList(state.Band);
  AddRow(grid, 4, 0, state.Band.Label, band);
  AddRow(grid, 0, 1, state.SerialNumber.Label, NewBox(state.SerialNumber));
  AddRow(grid, 1, 1, state.ProductionDate.Label, NewBox(state.ProductionDate));
  AddRow(grid, 2, 1, state.MaintenanceDate.Label, NewBox(state.MaintenanceDate));
  AddRow(grid, 3, 1, state.RfFirmware.Label, NewBox(state.RfFirmware));
  AddRow(grid, 4, 1, state.LcdFirmware.Label, NewBox(state.LcdFirmware));

  // Spans grid columns 1 to 4 under the boxes of both halves; it borrows the band label as its
  // accessible name and reserves two lines of height.
  auto* bandText = new QLabel(Text(state.BandText));
  bandText->setObjectName(QStringLiteral("bandText"));
  bandText->setTextInteractionFlags(Qt::TextSelectableByMouse);
  bandText->setAccessibleName(Text(state.Band.Label));
  bandText->setMinimumHeight(bandText->fontMetrics().lineSpacing() * 2);
  grid->addWidget(bandText, 5, 1, 1, 4);

  auto* reason = new QPlainTextEdit(Text(state.MaintenanceReason.Text));
  reason->setObjectName(QStringLiteral("maintenanceReason"));
  reason->setReadOnly(true);
  reason->setTabChangesFocus(true);
  reason->setAccessibleName(Text(state.MaintenanceReason.Label));
  // Example: lineSpacing 16, frameWidth 1 and documentMargin 4 give frame = 2*(1+4) = 10 and a
  // fixed height of 48 + 10 + 2 = 60 px, exactly three lines.
  const int frame = 2 * (reason->frameWidth() + static_cast<int>(reason->document()->documentMargin()));
  reason->setFixedHeight(reason->fontMetrics().lineSpacing() * 3 + frame + 2);
  QLabel* reasonLabel = NewLabel(state.MaintenanceReason.Label, reason);
  // Top alignment keeps the label level with the first of the box's three lines.
  reasonLabel->setAlignment(Qt::AlignRight | Qt::AlignTop);
  grid->addWidget(reasonLabel, 6, 0);
  grid->addWidget(reason, 6, 1, 1, 4);

  auto* dealer = new QGroupBox(Text(state.DealerGroup));
  auto* dealerForm = new QFormLayout(dealer);
  dealerForm->setLabelAlignment(Qt::AlignRight | Qt::AlignVCenter);
  dealerForm->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
  for (const LabelledText* field : {&state.DealerCode, &state.StockDate, &state.SellDate, &state.Seller}) {
    dealerForm->addRow(Text(field->Label), NewBox(*field));
  }

  auto* buttons = new QDialogButtonBox;
  // In the reject role the button emits rejected, and as the default button it is also pressed by
  // Enter.
  QPushButton* close = buttons->addButton(Text(state.CloseButton), QDialogButtonBox::RejectRole);
  close->setDefault(true);
  close->setAccessibleName(AccessibleName(state.CloseButton));
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(grid);
  layout->addWidget(dealer);
  layout->addWidget(buttons);
  // At least 80 average characters wide, whatever the contents ask for.
  setMinimumWidth(fontMetrics().averageCharWidth() * 80);
  // Enter and Escape still close it from there.
  first->setFocus();
}

void ShowEmbeddedInfoWindow(QWidget* parent, const AppContext& context, const EmbeddedInfo& info) {
  // The window lives on the stack: exec blocks until it closes, and the window is destroyed when
  // the function returns.
  EmbeddedInfoWindow window(context, info, parent);
  window.exec();
}

}  // namespace hvt
