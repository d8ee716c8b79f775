/*
 * Builds and runs the modal About dialog. The constructor reads one view state from a presenter,
 * which is given the texts, the build's version, the data folder and the prompter. It lays out a
 * picture, a title, the version, a description, a separator, a disclaimer and two buttons. OK
 * closes the dialog only when the presenter's Ok returns true. The system-info button hands off to
 * the presenter and leaves the dialog open. ShowAboutBox creates the dialog on the stack and
 * blocks in exec until it closes.
 */
#include "ui/about_box.h"

#include <QDialogButtonBox>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

#include "qt/file_path.h"
#include "ui/view_helpers.h"

namespace hvt {

namespace {

QString Text(const std::string& text) { return QString::fromStdString(text); }

// Every text label is word-wrapped and selectable with the mouse. Its accessible name is its own
// text, so assistive tools read the same words that are shown. The object name lets other code
// find the label by name.
QLabel* NewLabel(const std::string& text, const char* name) {
  auto* label = new QLabel(Text(text));
  label->setObjectName(QString::fromLatin1(name));
  label->setWordWrap(true);
  label->setTextInteractionFlags(Qt::TextSelectableByMouse);
  label->setAccessibleName(Text(text));
  return label;
}

// Edge of the square picture slot in device-independent pixels. The label keeps this size even
// when no picture loads.
constexpr int kPictureSize = 64;

}  // namespace

AboutBox::AboutBox(const AppContext& context, Prompter& prompter, QWidget* parent)
    : QDialog(parent), presenter_(context.Texts(), HVT_VERSION, context.Folders().Data, prompter) {
  const AboutViewState& state = presenter_.State();
  setObjectName(QStringLiteral("aboutBox"));
  setWindowTitle(Text(state.Caption));

  auto* picture = new QLabel;
  picture->setObjectName(QStringLiteral("aboutIcon"));
  picture->setAccessibleName(Text(state.Title));
  // If the file cannot be read, the pixmap is null. The label then stays empty but still takes its
  // 64x64 slot.
  const QPixmap pixmap(QStringFromPath(state.Picture));
  if (!pixmap.isNull()) {
    // Drawn from the full-size picture so that it stays sharp at any scale.
    const qreal ratio = devicePixelRatioF();
    // At a ratio of 2, the picture is scaled to fit 128x128 physical pixels with its aspect kept.
    // Tagging it with the same ratio makes it paint into 64x64 logical pixels.
    QPixmap scaled = pixmap.scaled(QSize(kPictureSize, kPictureSize) * ratio, Qt::KeepAspectRatio,
                                   Qt::SmoothTransformation);
    scaled.setDevicePixelRatio(ratio);
    picture->setPixmap(scaled);
  }
  picture->setFixedSize(kPictureSize, kPictureSize);

  QLabel* title = NewLabel(state.Title, "titleLabel");
  QFont titleFont = title->font();
  // Enlarges the title to 1.6 times the default size; a 9 pt font becomes 14.4 pt.
  titleFont.setPointSizeF(titleFont.pointSizeF() * 1.6);
  titleFont.setBold(true);
  title->setFont(titleFont);
  QLabel* version = NewLabel(state.Version, "versionLabel");
  QLabel* description = NewLabel(state.Description, "descriptionLabel");

  auto* line = new QFrame;
  line->setFrameShape(QFrame::HLine);
  line->setFrameShadow(QFrame::Sunken);
  QLabel* disclaimer = NewLabel(state.Disclaimer, "disclaimerLabel");

  auto* buttons = new QDialogButtonBox;
  QPushButton* ok = buttons->addButton(Text(state.OkButton), QDialogButtonBox::AcceptRole);
  ok->setObjectName(QStringLiteral("okButton"));
  ok->setAccessibleName(AccessibleName(state.OkButton));
  ok->setDefault(true);
  QPushButton* systemInfo = buttons->addButton(Text(state.SystemInfoButton), QDialogButtonBox::ActionRole);
  systemInfo->setObjectName(QStringLiteral("systemInfoButton"));
  systemInfo->setAccessibleName(AccessibleName(state.SystemInfoButton));
  // Not auto-default, so gaining focus does not make it take the Enter key away from OK.
  systemInfo->setAutoDefault(false);
  // The accepted signal comes from the AcceptRole button. The presenter may refuse, in which case
  // the dialog stays open.
  connect(buttons, &QDialogButtonBox::accepted, this, [this] {
    if (presenter_.Ok()) accept();
  });
  connect(systemInfo, &QPushButton::clicked, this, [this] { presenter_.ShowSystemInfo(); });

  auto* grid = new QGridLayout;
  grid->setHorizontalSpacing(16);
  // The picture spans the three text rows at the left. Column 1 takes all extra width, so the
  // texts wrap beside the picture.
  grid->addWidget(picture, 0, 0, 3, 1, Qt::AlignTop);
  grid->addWidget(title, 0, 1);
  grid->addWidget(version, 1, 1);
  grid->addWidget(description, 2, 1);
  grid->setColumnStretch(1, 1);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(grid);
  layout->addSpacing(8);
  layout->addWidget(line);
  layout->addWidget(disclaimer);
  layout->addWidget(buttons);
  // Keeps the dialog at least about 60 average characters wide, so the wrapped texts don't get too
  // narrow.
  setMinimumWidth(fontMetrics().averageCharWidth() * 60);
  ok->setFocus();
}

void ShowAboutBox(QWidget* parent, const AppContext& context, Prompter& prompter) {
  // The dialog lives only for this call; exec's result is not used.
  AboutBox box(context, prompter, parent);
  box.exec();
}

}  // namespace hvt
