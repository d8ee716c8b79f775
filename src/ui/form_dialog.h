#pragma once

// The one view of every form: its groups of labelled lists and check boxes, built from the
// form's table, column by column in reading order, with OK and Cancel.

#include <QDialog>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <functional>
#include <vector>

#include "editors/form.h"

class QCheckBox;
class QComboBox;
class QLabel;

namespace hvt {

struct FormDialogExtras {
  // A control beside the check box of `row`, made when the row is (so Tab reaches it next);
  // nullptr for none.
  std::function<QWidget*(std::size_t row, QGroupBox& group)> BesideCheck;
  // Renders what those controls show, after the form.
  std::function<void()> Render;
  // Enter moves on to the next control, as Tab does, instead of pressing OK.
  bool EnterMovesOn = false;
};

class FormDialog final : public QDialog {
 public:
  FormDialog(QWidget* parent, FormPresenter& presenter, FormDialogExtras extras = {});

  void Render();
  // Enter moves on from `widget` as it does from the form's own controls.
  void MoveOnWithEnter(QWidget& widget);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct Shown {
    QLabel* Label = nullptr;  // a list's
    QComboBox* Box = nullptr;
    QCheckBox* Check = nullptr;
  };

  FormPresenter& presenter_;
  FormDialogExtras extras_;
  std::vector<QGroupBox*> groups_;
  std::vector<Shown> rows_;  // as the table's rows
  QDialogButtonBox* buttons_ = nullptr;
};

}  // namespace hvt
