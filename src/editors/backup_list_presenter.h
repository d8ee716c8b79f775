#pragma once

// File > Open Backup and File > Compare With > Backup: the configurations kept from reads, newest
// first, each with the radio's serial number and the time of the read; OK takes the chosen one.

#include <functional>
#include <string>
#include <vector>

#include "app/radio_backups.h"
#include "app/app_context.h"
#include "editors/presenter.h"

namespace hvt {

class BackupListPresenter final : public DialogPresenter {
 public:
  struct ViewState {
    std::string Title;
    std::string RadioHeader;
    std::string TimeHeader;
    std::string Ok;
    std::string Cancel;
    std::vector<Backup> Backups;
    int Selected = 0;  // -1 when there is none to choose
  };

  // What OK does with the chosen backup; false keeps the window open to choose again.
  using Choice = std::function<bool(const Backup&)>;

  BackupListPresenter(const AppContext& context, Prompter& prompter, std::string title, Choice choose);

  const ViewState& State() const { return state_; }
  // False, after saying so, when there is no backup: the window need not open.
  bool HasBackups();

  void Select(int row);
  [[nodiscard]] bool Ok() override;

 private:
  const AppContext& context_;
  Choice choose_;
  ViewState state_;
};

}  // namespace hvt
