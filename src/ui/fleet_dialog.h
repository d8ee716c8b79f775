#pragma once

// Program > Write to Several Radios: a row per serial port with a check box, a bar, the state, what
// the write changes on that radio since its last read, and the link's message; the run's options; Start,
// Cancel and Close. The radios are written on the event loop while the window stays responsive; closing it
// during a run asks whether to stop.

#include <QDialog>
#include <QTimer>

#include "editors/fleet_presenter.h"
#include "ui/grid_model.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTableView;

namespace hvt {

class FleetDialog final : public QDialog, private FleetListener {
  Q_OBJECT

 public:
  enum Column {
    kPortColumn,
    kDescriptionColumn,
    kProgressColumn,
    kStateColumn,
    kChangesColumn,
    kDetailColumn,
    kColumnCount
  };

  // `lister` gives the ports as the system offers them; the list is read again while no run goes.
  FleetDialog(QWidget* parent, const AppContext& context, const Workspace& workspace, Prompter& prompter,
              PortLister lister);
  ~FleetDialog() override;

  FleetPresenter& Presenter() { return presenter_; }

  // Escape is the Close button.
  void reject() override;

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void OnRadioChanged(std::size_t row) override;
  void OnFleetFinished() override;
  const FleetPresenter::Row& ShownRow(int row) const;
  std::string CellText(int row, int column) const;
  std::string HeaderText(int column) const;
  void BuildRows();
  void Render();
  void RenderRow(int row);
  void FitColumns();
  void FitDetails();
  void RequestClose();

  FleetPresenter presenter_;
  GridModel* model_ = nullptr;
  QTableView* table_ = nullptr;
  QLabel* noPorts_ = nullptr;
  QCheckBox* verify_ = nullptr;
  QLineEdit* password_ = nullptr;
  QSpinBox* retries_ = nullptr;
  QLabel* summary_ = nullptr;
  QPushButton* start_ = nullptr;
  QPushButton* cancel_ = nullptr;
  QPushButton* close_ = nullptr;
  QTimer refresh_;
};

// Opens the window over `parent` on the system's serial ports, and returns when it is closed.
void RunFleetDialog(QWidget* parent, const AppContext& context, const Workspace& workspace,
                    Prompter& prompter);

}  // namespace hvt
