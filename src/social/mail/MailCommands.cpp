/*
 * Posts the mail requests and parses their replies. A command's Execute sends one "email/..."
 * request and names the notification that brings the answer back; where the answer has a payload,
 * OnSuccess builds it and hands it on with Carry. The mail scene's mediator then reads it by
 * position and type, so both must change together. The commands keep no state of their own and
 * touch no panel.
 */
#include <memory>
#include <vector>

#include "app/RequestCommand.h"
#include "engine/core/Strings.h"
#include "model/quest/QuestReward.h"
#include "model/social/Email.h"

namespace velkars {

namespace {

using Mails = std::vector<Email>;
using Records = std::vector<EmailRecord>;

// The body must hold a shared_ptr<Email> that is not null, since it is dereferenced here at once.
// Senders test their pointer before they send.
const Email& MailOf(const Notification& note) { return *note.Get<std::shared_ptr<Email>>(); }

class GetEmailListCommand : public RequestCommand {
  void Execute(const Notification& note) override {
    Post("email/emailData", {{"t", note.Text(0)}, {"l", note.Text(1)}}, "GetEmailListCallBack");
  }
  void OnSuccess(const Json& reply) override {
    auto mails = std::make_shared<Mails>();
    for (const Json& row : reply["useremails"].Items()) mails->emplace_back().SetDataFromJson(row);
    // MailLoader makes its cards in the order of this vector, so the list is sorted here and
    // nowhere later.
    Email::Sort(*mails);
    auto counts = std::make_shared<std::map<std::string, int>>();
    // A type that comes twice keeps the number of its last row.
    for (const Json& row : reply["useremailcounts"].Items()) (*counts)[row.Text("type")] = row.Int("num");
    // The mails go first because the mediator reads them at index 1; carrying the counts before
    // them would put another type there.
    Carry(mails);
    Carry(counts);
  }
};

class ReadEmailCommand : public RequestCommand {
  void Execute(const Notification& note) override {
    Post("email/readEmail", {{"i", MailOf(note).emailid}}, "EmailReadCallBack");
  }
};

// Claims parse only: the mail scene applies the reward.
class ClaimCommand : public RequestCommand {
 protected:
  void OnSuccess(const Json& reply) override {
    auto reward = std::make_shared<QuestReward>();
    // The mediator takes the settlement out of this reward, for a single claim and for a batch
    // alike.
    reward->SetDataFromJson(reply);
    Carry(reward);
  }
};

class GetEmailItemCommand : public ClaimCommand {
  void Execute(const Notification& note) override {
    Post("email/submitEmail", {{"i", MailOf(note).emailid}}, "GetEmailItemCallBack");
  }
};

class GetEmailItemsCommand : public ClaimCommand {
  // No ids are sent, so the choice of mails to claim is the server's.
  void Execute(const Notification&) override { Post("email/submitEmails", {}, "GetEmailBatchCallBack"); }
};

class DelSingleEmailCommand : public RequestCommand {
  void Execute(const Notification& note) override {
    Post("email/delSingleEmail", {{"i", MailOf(note).emailid}}, "EmailDelSingleBack");
  }
};

class DelReadEmailsCommand : public RequestCommand {
  void Execute(const Notification&) override { Post("email/delReadEmails", {}, "EmailDelReadBack"); }
};

class DelEmailCommand : public RequestCommand {
  void Execute(const Notification& note) override {
    std::vector<std::string> ids;
    for (const Email& mail : *note.Get<std::shared_ptr<Mails>>()) ids.push_back(mail.emailid);
    // The ids travel as one text: mails "a1" and "b2" are sent as "a1,b2".
    Post("email/delEmail", {{"i", Join(ids, ",")}}, "EmailDelCallBack");
  }
};

class SubmitEmailRecordsCommand : public RequestCommand {
  void Execute(const Notification&) override { Post("email/submitEmailRecords", {}, "EmailSubmitRecordsBack"); }
  void OnSuccess(const Json& reply) override {
    auto records = std::make_shared<Records>();
    for (const Json& row : reply["returnlist"].Items()) records->emplace_back().SetDataFromJson(row);
    // The history page prints the records in this order.
    EmailRecord::Sort(*records);
    Carry(records);
  }
};

}  // namespace

// Commands are found by these texts, so a name must match what the panels and the mediator pass to
// Send.
REGISTER_COMMAND("GetEmailList", GetEmailListCommand);
REGISTER_COMMAND("EmailRead", ReadEmailCommand);
REGISTER_COMMAND("GetEmailItem", GetEmailItemCommand);
REGISTER_COMMAND("GetEmailBatch", GetEmailItemsCommand);
REGISTER_COMMAND("EmailDelSingle", DelSingleEmailCommand);
REGISTER_COMMAND("EmailDelRead", DelReadEmailsCommand);
REGISTER_COMMAND("EmailDel", DelEmailCommand);
REGISTER_COMMAND("EmailSubmitRecords", SubmitEmailRecordsCommand);

}  // namespace velkars
