#pragma once

#include <QTableView>
#include <functional>
#include <string>

#include "fw/CommandTarget.h"

namespace fw {

// The widget of a table control: a read-only view whose one switch column, if it has one,
// turns clicks and keys into requests to the window, which keeps the values.
class TableView : public QTableView {
public:
    using NotifyFn = std::function<void(Notify event)>;

    struct Request {
        int row = -1;
        int value = -1;  // -1: the next value
    };

    TableView(QWidget* parent, NotifyFn notify);

    void SetSwitchColumn(int column, std::string keys);
    const Request& Requested() const { return request_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;

private:
    void Ask(int row, int value);

    NotifyFn notify_;
    int switchColumn_ = -1;
    std::string keys_;
    Request request_;
};

}  // namespace fw
