<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>Kelvo</name>
    <message>
        <source>Same as this computer</source>
        <translation>このコンピューターと同じ</translation>
    </message>
    <message>
        <source>Nothing is answering at %@. Check the address.</source>
        <translation>%@ から応答がありません。アドレスを確認してください。</translation>
    </message>
    <message>
        <source>Nothing is answering at %@. Start Ollama or LM Studio first.</source>
        <translation>%@ から応答がありません。先に Ollama または LM Studio を起動してください。</translation>
    </message>
    <message>
        <source>A line can have a debit or a credit, not both.</source>
        <translation>1 行には借方か貸方のどちらかしか入力できません。</translation>
    </message>
    <message>
        <source>Amounts can’t be negative. Use the other column instead.</source>
        <translation>金額を負の値にすることはできません。もう一方の列を使ってください。</translation>
    </message>
    <message>
        <source>An entry needs at least two lines.</source>
        <translation>仕訳には 2 行以上が必要です。</translation>
    </message>
    <message>
        <source>Another program keeps changing the books file. Try again in a moment.</source>
        <translation>別のプログラムが帳簿ファイルを変更し続けています。少ししてからもう一度お試しください。</translation>
    </message>
    <message>
        <source>Changed in two places</source>
        <translation>2 か所で変更</translation>
    </message>
    <message>
        <source>Choose a bank or card account to import into.</source>
        <translation>インポート先の銀行口座またはカード口座を選んでください。</translation>
    </message>
    <message>
        <source>Couldn’t undo</source>
        <translation>取り消せませんでした</translation>
    </message>
    <message>
        <source>Every line needs a debit or a credit amount.</source>
        <translation>各行に借方または貸方の金額が必要です。</translation>
    </message>
    <message>
        <source>Exchange rates must be greater than zero.</source>
        <translation>為替レートは 0 より大きくなければなりません。</translation>
    </message>
    <message>
        <source>Pick an account for every line.</source>
        <translation>各行の勘定科目を選んでください。</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>やり直す</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>再試行</translation>
    </message>
    <message>
        <source>Previous period [step]</source>
        <translation>前の期間</translation>
    </message>
    <message>
        <source>Next period [step]</source>
        <translation>次の期間</translation>
    </message>
    <message>
        <source>Custom range… [menu]</source>
        <translation>カスタム期間…</translation>
    </message>
    <message>
        <source>From [date]</source>
        <translation>開始日</translation>
    </message>
    <message>
        <source>To [date]</source>
        <translation>終了日</translation>
    </message>
    <message>
        <source>since %@</source>
        <translation>%@以降</translation>
    </message>
    <message>
        <source>To is before From. Pick a date on or after %@.</source>
        <translation>終了日が開始日より前です。%@以降の日付を選んでください。</translation>
    </message>
    <message>
        <source>Backup failed</source>
        <translation>バックアップに失敗しました</translation>
    </message>
    <message>
        <source>Billed %@ on its date</source>
        <translation>%@ を期日に請求しました</translation>
    </message>
    <message>
        <source>Billed %ld payment plan terms on their dates</source>
        <translation>支払いプランの %ld 回分を期日に請求しました</translation>
    </message>
    <message>
        <source>Couldn’t open “%@”</source>
        <translation>“%@”を開けませんでした</translation>
    </message>
    <message>
        <source>Couldn’t reach the update server. Check your connection and try again.</source>
        <translation>アップデートサーバーに接続できませんでした。接続を確認して、もう一度お試しください。</translation>
    </message>
    <message>
        <source>Kelvo %@ is available</source>
        <translation>Kelvo %@ が利用可能です</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開く</translation>
    </message>
    <message>
        <source>Quit without saving?</source>
        <translation>保存せずに終了しますか？</translation>
    </message>
    <message>
        <source>See what’s new</source>
        <translation>新機能を見る</translation>
    </message>
    <message>
        <source>The file was left untouched. Showing the sample books, which won’t be saved.</source>
        <translation>ファイルはそのままです。サンプルの帳簿を表示しています（保存されません）。</translation>
    </message>
    <message>
        <source>turn on the lock for Kelvo</source>
        <translation>Kelvo のロックをオンにする</translation>
    </message>
    <message>
        <source>unlock your books</source>
        <translation>帳簿のロックを解除する</translation>
    </message>
    <message>
        <source>Couldn’t bill the payment plan terms</source>
        <translation>支払いプランの分割分を請求できませんでした</translation>
    </message>
    <message>
        <source>All time</source>
        <translation>全期間</translation>
    </message>
    <message>
        <source>Quarters and years follow your fiscal year (starts %@) · Settings › Fiscal year &amp; closing</source>
        <translation>四半期と年度は会計年度（%@開始）に従います · 設定 › 会計年度と締め</translation>
    </message>
    <message>
        <source>As of %@</source>
        <translation>%@時点</translation>
    </message>
    <message>
        <source>Previous month end</source>
        <translation>前の月末</translation>
    </message>
    <message>
        <source>Next month end</source>
        <translation>次の月末</translation>
    </message>
    <message>
        <source>On a date</source>
        <translation>日付を指定</translation>
    </message>
    <message>
        <source>Pick a month end [menu]</source>
        <translation>月末を選択</translation>
    </message>
    <message>
        <source>On a date… [menu]</source>
        <translation>日付を指定…</translation>
    </message>
    <message>
        <source>Pick a month</source>
        <translation>月を選択</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>前の月</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>次の月</translation>
    </message>
    <message>
        <source>Previous year</source>
        <translation>前の年</translation>
    </message>
    <message>
        <source>Next year</source>
        <translation>次の年</translation>
    </message>
    <message>
        <source>This month</source>
        <translation>今月</translation>
    </message>
    <message>
        <source>More</source>
        <translation>その他</translation>
    </message>
    <message>
        <source>Another program put other books in “%@”. Your changes are kept here: save them elsewhere with Export a Copy.</source>
        <translation>別のプログラムが「%@」に別の帳簿を置きました。変更はここに残っています。「コピーを書き出す」で別の場所に保存してください。</translation>
    </message>
    <message>
        <source>books name</source>
        <translation>帳簿の名前</translation>
    </message>
    <message>
        <source>reporting currency</source>
        <translation>報告通貨</translation>
    </message>
    <message>
        <source>exchange rates</source>
        <translation>為替レート</translation>
    </message>
    <message>
        <source>closing date</source>
        <translation>締め日</translation>
    </message>
    <message>
        <source>tax settings</source>
        <translation>税の設定</translation>
    </message>
    <message>
        <source>business profile</source>
        <translation>事業者情報</translation>
    </message>
    <message>
        <source>number series</source>
        <translation>採番</translation>
    </message>
    <message>
        <source>control accounts</source>
        <translation>統制勘定</translation>
    </message>
    <message>
        <source>investment settings</source>
        <translation>投資の設定</translation>
    </message>
    <message>
        <source>setup checklist</source>
        <translation>セットアップのチェックリスト</translation>
    </message>
    <message>
        <source>agent settings</source>
        <translation>エージェントの設定</translation>
    </message>
    <message>
        <source>forecast settings</source>
        <translation>予測の設定</translation>
    </message>
    <message>
        <source>company valuation</source>
        <translation>企業評価</translation>
    </message>
    <message>
        <source>statement layouts</source>
        <translation>明細書のレイアウト</translation>
    </message>
    <message>
        <source>trade file layouts</source>
        <translation>取引ファイルのレイアウト</translation>
    </message>
    <message>
        <source>Your changes couldn’t be saved</source>
        <translation>変更を保存できませんでした</translation>
    </message>
    <message>
        <source>Switching anyway drops the changes that weren’t saved. Cancel keeps these books open, so you can try again or export a copy.</source>
        <translation>このまま切り替えると、保存されていない変更は失われます。「キャンセル」でこの帳簿を開いたままにして、もう一度試すかコピーを書き出せます。</translation>
    </message>
    <message>
        <source>Switch Anyway</source>
        <translation>このまま切り替える</translation>
    </message>
    <message>
        <source>%@ is waiting for you</source>
        <translation>%@ があなたを待っています</translation>
    </message>
    <message>
        <source>%ld changes to approve</source>
        <translation>承認待ちの変更 %ld 件</translation>
    </message>
    <message>
        <source>%@ is waiting for you: %@</source>
        <translation>%@ があなたを待っています: %@</translation>
    </message>
    <message>
        <source>%@ is waiting for you: %ld changes</source>
        <translation>%@ があなたを待っています: 変更 %ld 件</translation>
    </message>
    <message>
        <source>%@ proposed a setup for %@</source>
        <translation>%@ が %@ の設定を提案しました</translation>
    </message>
    <message>
        <source>%@ made %ld changes</source>
        <translation>%@ が %ld 件の変更を行いました</translation>
    </message>
    <message>
        <source>%@: %@</source>
        <translation>%@: %@</translation>
    </message>
    <message>
        <source>Review</source>
        <translation>確認</translation>
    </message>
    <message>
        <source>1 account</source>
        <translation>勘定科目 1 件</translation>
    </message>
    <message>
        <source>%ld accounts</source>
        <translation>勘定科目 %ld 件</translation>
    </message>
    <message>
        <source>Opening balances · %@</source>
        <translation>期首残高 · %@</translation>
    </message>
    <message>
        <source>Opening balances</source>
        <translation>期首残高</translation>
    </message>
    <message>
        <source>1 contact</source>
        <translation>取引先 1 件</translation>
    </message>
    <message>
        <source>%ld contacts</source>
        <translation>取引先 %ld 件</translation>
    </message>
    <message>
        <source>1 tax code</source>
        <translation>税区分 1 件</translation>
    </message>
    <message>
        <source>%ld tax codes</source>
        <translation>税区分 %ld 件</translation>
    </message>
    <message>
        <source>Business profile</source>
        <translation>事業者情報</translation>
    </message>
    <message>
        <source>%@ is matched to a finished bank reconciliation. Reopen that reconciliation first.</source>
        <translation>%@ は完了した銀行照合に含まれています。先にその照合を再び開いてください。</translation>
    </message>
    <message>
        <source>An agent changed %@ while you were editing. Your version was kept; the agent’s change is in the activity log.</source>
        <translation>編集中にエージェントが %@ を変更しました。あなたの版を残しました。エージェントの変更はアクティビティログにあります。</translation>
    </message>
    <message>
        <source>Debits (%@) and credits (%@) must be equal.</source>
        <translation>借方 (%@) と貸方 (%@) は等しくなければなりません。</translation>
    </message>
    <message>
        <source>The books are closed through %@. Pick a later date.</source>
        <translation>帳簿は %@ まで締められています。それより後の日付を選んでください。</translation>
    </message>
    <message>
        <source>There’s no %@ rate for %@. Add one in Settings → Currencies, then import again.</source>
        <translation>%2$@ の %1$@ レートがありません。設定 → 通貨で追加してから、もう一度インポートしてください。</translation>
    </message>
    <message>
        <source>Save failed · %@</source>
        <translation>保存に失敗しました · %@</translation>
    </message>
    <message>
        <source>Undid “%@”</source>
        <translation>「%@」を取り消しました</translation>
    </message>
    <message>
        <source>Accounting</source>
        <translation>会計</translation>
    </message>
    <message>
        <source>Activity</source>
        <translation>アクティビティ</translation>
    </message>
    <message>
        <source>Aging</source>
        <translation>年齢調べ</translation>
    </message>
    <message>
        <source>Analytics</source>
        <translation>分析</translation>
    </message>
    <message>
        <source>Balance sheet</source>
        <translation>貸借対照表</translation>
    </message>
    <message>
        <source>Banking</source>
        <translation>銀行</translation>
    </message>
    <message>
        <source>Bills</source>
        <translation>支払請求書</translation>
    </message>
    <message>
        <source>Books</source>
        <translation>帳簿</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>カレンダー</translation>
    </message>
    <message>
        <source>Cash flow</source>
        <translation>キャッシュフロー</translation>
    </message>
    <message>
        <source>Chart of accounts</source>
        <translation>勘定科目表</translation>
    </message>
    <message>
        <source>Contacts</source>
        <translation>連絡先</translation>
    </message>
    <message>
        <source>General ledger</source>
        <translation>総勘定元帳</translation>
    </message>
    <message>
        <source>Goals</source>
        <translation>目標</translation>
    </message>
    <message>
        <source>Insights</source>
        <translation>インサイト</translation>
    </message>
    <message>
        <source>Investment gains</source>
        <translation>投資損益</translation>
    </message>
    <message>
        <source>Investments</source>
        <translation>投資</translation>
    </message>
    <message>
        <source>Invoices</source>
        <translation>請求書</translation>
    </message>
    <message>
        <source>Journal entries</source>
        <translation>仕訳</translation>
    </message>
    <message>
        <source>Overview</source>
        <translation>概要</translation>
    </message>
    <message>
        <source>Planner</source>
        <translation>プランナー</translation>
    </message>
    <message>
        <source>Profit &amp; loss</source>
        <translation>損益計算書</translation>
    </message>
    <message>
        <source>Reconciliation</source>
        <translation>照合</translation>
    </message>
    <message>
        <source>Recurring</source>
        <translation>定期</translation>
    </message>
    <message>
        <source>Reports</source>
        <translation>レポート</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>1 exchange rate</source>
        <translation>為替レート 1 件</translation>
    </message>
    <message>
        <source>%ld exchange rates</source>
        <translation>為替レート %ld 件</translation>
    </message>
    <message>
        <source>Couldn’t approve the change</source>
        <translation>変更を承認できませんでした</translation>
    </message>
    <message>
        <source>The books changed since it was asked; decline it and ask again.</source>
        <translation>依頼の後に帳簿が変わりました。却下して、もう一度依頼してください。</translation>
    </message>
    <message>
        <source>Approved %ld changes</source>
        <translation>%ld 件の変更を承認しました</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>取り消す</translation>
    </message>
    <message>
        <source>Couldn’t apply the setup</source>
        <translation>設定を適用できませんでした</translation>
    </message>
    <message>
        <source>Setup from %@ applied</source>
        <translation>%@ の設定を適用しました</translation>
    </message>
    <message>
        <source>%@ is ready as a draft</source>
        <translation>%@ を下書きとして用意しました</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編集</translation>
    </message>
    <message>
        <source>Couldn’t delete the draft</source>
        <translation>下書きを削除できませんでした</translation>
    </message>
    <message>
        <source>Couldn’t make the invoice</source>
        <translation>請求書を作成できませんでした</translation>
    </message>
    <message>
        <source>Couldn’t create recurring entries</source>
        <translation>定期仕訳を作成できませんでした</translation>
    </message>
    <message>
        <source>Nothing due</source>
        <translation>期限のものはありません</translation>
    </message>
    <message>
        <source>All recurring items are up to date through %@.</source>
        <translation>すべての定期項目は %@ まで作成済みです。</translation>
    </message>
    <message>
        <source>Drafts to review: %ld. Recorded automatically: %ld.</source>
        <translation>確認待ちの下書き: %ld 件。自動で記帳: %ld 件。</translation>
    </message>
    <message>
        <source>Invoices made: %@.</source>
        <translation>作成した請求書: %@。</translation>
    </message>
    <message>
        <source>Bills made: %@.</source>
        <translation>作成した支払請求書: %@。</translation>
    </message>
    <message>
        <source>Entries created: %ld</source>
        <translation>作成した仕訳: %ld 件</translation>
    </message>
    <message>
        <source>Couldn’t post %@</source>
        <translation>%@ を記帳できませんでした</translation>
    </message>
    <message>
        <source>Kelvo books (%@)</source>
        <translation>Kelvo の帳簿 (%@)</translation>
    </message>
    <message>
        <source>Couldn’t move it to the Trash</source>
        <translation>ゴミ箱に移動できませんでした</translation>
    </message>
    <message>
        <source>Moved “%@” to the Trash</source>
        <translation>「%@」をゴミ箱に移動しました</translation>
    </message>
    <message>
        <source>Show Trash</source>
        <translation>ゴミ箱を表示</translation>
    </message>
    <message>
        <source>This computer has no Trash for this user: the data folder is not known.</source>
        <translation>このコンピュータにはこのユーザーのゴミ箱がありません。データフォルダが不明です。</translation>
    </message>
    <message>
        <source>The Trash folder could not be made in “%@”.</source>
        <translation>「%@」にゴミ箱フォルダを作成できませんでした。</translation>
    </message>
    <message>
        <source>Couldn’t create the sample</source>
        <translation>サンプル帳簿を作成できませんでした</translation>
    </message>
    <message>
        <source>Create Workspace</source>
        <translation>ワークスペースを作成</translation>
    </message>
    <message>
        <source>Couldn’t create the workspace</source>
        <translation>ワークスペースを作成できませんでした</translation>
    </message>
    <message>
        <source>Import &amp; Merge</source>
        <translation>読み込んで統合</translation>
    </message>
    <message>
        <source>Items added: %ld</source>
        <translation>追加した項目: %ld</translation>
    </message>
    <message>
        <source>Already in your books: %ld</source>
        <translation>すでに帳簿にあるもの: %ld</translation>
    </message>
    <message>
        <source>Different from your copy (your version was kept): %ld</source>
        <translation>お手元と異なるもの (お手元の版を残しました): %ld</translation>
    </message>
    <message>
        <source>Imported “%@”</source>
        <translation>「%@」を読み込みました</translation>
    </message>
    <message>
        <source>Couldn’t import that file</source>
        <translation>そのファイルを読み込めませんでした</translation>
    </message>
    <message>
        <source>Export a Copy</source>
        <translation>コピーを書き出す</translation>
    </message>
    <message>
        <source>Export failed</source>
        <translation>書き出しに失敗しました</translation>
    </message>
    <message>
        <source>Delete draft %@?</source>
        <translation>下書き %@ を削除しますか？</translation>
    </message>
    <message>
        <source>You can undo this from Activity.</source>
        <translation>アクティビティから取り消せます。</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Undo all %ld?</source>
        <translation>%ld 件をすべて取り消しますか？</translation>
    </message>
    <message>
        <source>Every record these changes touched goes back the way it was, each as a change you can redo.</source>
        <translation>これらの変更が触れたすべての記録が元に戻ります。それぞれがやり直せる変更になります。</translation>
    </message>
    <message>
        <source>Undo all</source>
        <translation>すべて取り消す</translation>
    </message>
    <message>
        <source>You</source>
        <translation>あなた</translation>
    </message>
    <message>
        <source>%@ made this change on %@. Undoing puts every record back the way it was before, as one new change you can redo.</source>
        <translation>%@ が %@ にこの変更を行いました。取り消すと、すべての記録が元に戻ります。やり直せる新しい変更 1 件になります。</translation>
    </message>
    <message>
        <source>Records it touches: %ld.</source>
        <translation>対象の記録: %ld 件。</translation>
    </message>
    <message>
        <source>Later changes to the same records are overwritten.</source>
        <translation>同じ記録へのその後の変更は上書きされます。</translation>
    </message>
    <message>
        <source>Undo “%@”?</source>
        <translation>「%@」を取り消しますか？</translation>
    </message>
    <message>
        <source>Undo anyway</source>
        <translation>それでも取り消す</translation>
    </message>
    <message>
        <source>Undo change</source>
        <translation>変更を取り消す</translation>
    </message>
    <message>
        <source>Remove %@?</source>
        <translation>%@ を取り除きますか？</translation>
    </message>
    <message>
        <source>Undoing takes it out of the books completely. To keep a trace, void it instead.</source>
        <translation>取り消すと帳簿から完全になくなります。記録を残すには、代わりに無効にしてください。</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>取り除く</translation>
    </message>
    <message>
        <source>Void instead</source>
        <translation>代わりに無効にする</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Taxes</source>
        <translation>税金</translation>
    </message>
    <message>
        <source>Transactions</source>
        <translation>取引</translation>
    </message>
    <message>
        <source>Trial balance</source>
        <translation>試算表</translation>
    </message>
    <message>
        <source>Workspace</source>
        <translation>ワークスペース</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>今日</translation>
    </message>
    <message>
        <source>This week</source>
        <translation>今週</translation>
    </message>
    <message>
        <source>Last week</source>
        <translation>先週</translation>
    </message>
    <message>
        <source>Last month</source>
        <translation>先月</translation>
    </message>
    <message>
        <source>This quarter</source>
        <translation>今四半期</translation>
    </message>
    <message>
        <source>Last quarter</source>
        <translation>前四半期</translation>
    </message>
    <message>
        <source>This year</source>
        <translation>今年</translation>
    </message>
    <message>
        <source>Last year</source>
        <translation>昨年</translation>
    </message>
    <message>
        <source>Year to date</source>
        <translation>年初来</translation>
    </message>
    <message>
        <source>Last 12 months</source>
        <translation>過去12か月</translation>
    </message>
    <message>
        <source>End of last month</source>
        <translation>先月末</translation>
    </message>
    <message>
        <source>End of last quarter</source>
        <translation>前四半期末</translation>
    </message>
    <message>
        <source>End of last year</source>
        <translation>昨年末</translation>
    </message>
    <message>
        <source>End of this year</source>
        <translation>今年末</translation>
    </message>
    <message>
        <source>Custom range</source>
        <translation>カスタム期間</translation>
    </message>
    <message>
        <source>Books closed for this whole period</source>
        <translation>この期間はすべて締め済みです</translation>
    </message>
    <message>
        <source>Nothing changes until the range is valid; the page keeps the last good period.</source>
        <translation>期間が正しくなるまで何も変わりません。ページは最後の正しい期間のままです。</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>表示</translation>
    </message>
    <message>
        <source>Assets</source>
        <translation>資産</translation>
    </message>
    <message>
        <source>Liabilities</source>
        <translation>負債</translation>
    </message>
    <message>
        <source>Equity</source>
        <translation>純資産</translation>
    </message>
    <message>
        <source>Income</source>
        <translation>収益</translation>
    </message>
    <message>
        <source>Expenses</source>
        <translation>費用</translation>
    </message>
    <message>
        <source>Other accounts</source>
        <translation>その他の勘定</translation>
    </message>
    <message>
        <source>In these books</source>
        <translation>この帳簿で使用中</translation>
    </message>
    <message>
        <source>Common</source>
        <translation>よく使う通貨</translation>
    </message>
    <message>
        <source>All currencies</source>
        <translation>すべての通貨</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>選択…</translation>
    </message>
    <message>
        <source>Any colour</source>
        <translation>任意の色</translation>
    </message>
    <message>
        <source>Pick a colour from the screen</source>
        <translation>画面から色を取得</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>最近</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>戻る</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>進む</translation>
    </message>
    <message>
        <source>Help for this screen</source>
        <translation>この画面のヘルプ</translation>
    </message>
    <message>
        <source>Hide sidebar</source>
        <translation>サイドバーを隠す</translation>
    </message>
    <message>
        <source>Show sidebar</source>
        <translation>サイドバーを表示</translation>
    </message>
    <message>
        <source>Kelvo</source>
        <translation>Kelvo</translation>
    </message>
    <message>
        <source>Needs you: %ld</source>
        <translation>対応が必要: %ld</translation>
    </message>
    <message>
        <source>Nothing needs you</source>
        <translation>対応が必要な項目はありません</translation>
    </message>
    <message>
        <source>Open the AI panel (Ctrl+J)</source>
        <translation>AI パネルを開く (Ctrl+J)</translation>
    </message>
    <message>
        <source>No matches</source>
        <translation>一致する項目はありません</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>検索</translation>
    </message>
    <message>
        <source>Suggestions</source>
        <translation>候補</translation>
    </message>
    <message>
        <source>Or type your own in the field.</source>
        <translation>または欄に直接入力してください。</translation>
    </message>
    <message>
        <source>%1 is matched to a finished bank reconciliation. Reopen that reconciliation first.</source>
        <translation>%1 は完了した銀行照合に含まれています。先にその照合を再び開いてください。</translation>
    </message>
    <message>
        <source>An agent changed %1 while you were editing. Your version was kept; the agent’s change is in the activity log.</source>
        <translation>編集中にエージェントが %1 を変更しました。あなたの版を残しました。エージェントの変更はアクティビティログにあります。</translation>
    </message>
    <message>
        <source>Debits (%1) and credits (%2) must be equal.</source>
        <translation>借方 (%1) と貸方 (%2) は等しくなければなりません。</translation>
    </message>
    <message>
        <source>Save failed · %1</source>
        <translation>保存に失敗しました · %1</translation>
    </message>
    <message>
        <source>The books are closed through %1. Pick a later date.</source>
        <translation>帳簿は %1 まで締められています。それより後の日付を選んでください。</translation>
    </message>
    <message>
        <source>There’s no %1 rate for %2. Add one in Settings → Currencies, then import again.</source>
        <translation>%2 の %1 レートがありません。設定 → 通貨で追加してから、もう一度インポートしてください。</translation>
    </message>
    <message>
        <source>Undid “%1”</source>
        <translation>「%1」を取り消しました</translation>
    </message>
    <message>
        <source>%@ can connect. Ask it to try again.</source>
        <translation>%@ は接続できます。もう一度試すよう依頼してください。</translation>
    </message>
    <message>
        <source>%@ wants to connect to Kelvo</source>
        <translation>%@ が Kelvo への接続を求めています</translation>
    </message>
    <message>
        <source>%@ wants to create a workspace</source>
        <translation>%@ がワークスペースの作成を求めています</translation>
    </message>
    <message>
        <source>%@ won’t be able to connect</source>
        <translation>%@ は接続できません</translation>
    </message>
    <message>
        <source>%ld px</source>
        <translation>%ld px</translation>
    </message>
    <message>
        <source>A program on this computer is asking to work in your books. Allow it only if you just set it up.</source>
        <translation>このコンピュータ上のプログラムが帳簿での作業を求めています。設定したばかりの場合にのみ許可してください。</translation>
    </message>
    <message>
        <source>A separate set of books, saved as a .kelvo file you choose.</source>
        <translation>別の帳簿として、選んだ .kelvo ファイルに保存します。</translation>
    </message>
    <message>
        <source>AI apps keep working with the access you gave them in AI agents.</source>
        <translation>AI アプリは「AI エージェント」で与えたアクセス権で引き続き動作します。</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>許可</translation>
    </message>
    <message>
        <source>Also move its %ld backups to the Trash</source>
        <translation>%ld 件のバックアップもゴミ箱に移動</translation>
    </message>
    <message>
        <source>Another program already uses this name. Allow this one only if you just set it up.</source>
        <translation>別のプログラムがすでにこの名前を使っています。設定したばかりの場合にのみ許可してください。</translation>
    </message>
    <message>
        <source>App</source>
        <translation>アプリ</translation>
    </message>
    <message>
        <source>Ask AI</source>
        <translation>AI に質問</translation>
    </message>
    <message>
        <source>Ask agent: “%@”</source>
        <translation>エージェントに質問:「%@」</translation>
    </message>
    <message>
        <source>Books language</source>
        <translation>帳簿の言語</translation>
    </message>
    <message>
        <source>Books start</source>
        <translation>帳簿の開始日</translation>
    </message>
    <message>
        <source>Both</source>
        <translation>両方</translation>
    </message>
    <message>
        <source>Business name</source>
        <translation>事業名</translation>
    </message>
    <message>
        <source>Buy, sell, income or fee</source>
        <translation>購入、売却、収益、手数料</translation>
    </message>
    <message>
        <source>Can do</source>
        <translation>できること</translation>
    </message>
    <message>
        <source>Change in Settings → AI agents</source>
        <translation>設定 → AI エージェントで変更</translation>
    </message>
    <message>
        <source>Choose a logo</source>
        <translation>ロゴを選択</translation>
    </message>
    <message>
        <source>Choose image…</source>
        <translation>画像を選択…</translation>
    </message>
    <message>
        <source>Close books</source>
        <translation>帳簿を締める</translation>
    </message>
    <message>
        <source>Close the AI panel (Ctrl+J)</source>
        <translation>AI パネルを閉じる (Ctrl+J)</translation>
    </message>
    <message>
        <source>Close the books through %@?</source>
        <translation>%@ までの帳簿を締めますか?</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Couldn’t close the books</source>
        <translation>帳簿を締められませんでした</translation>
    </message>
    <message>
        <source>Couldn’t save your answer</source>
        <translation>回答を保存できませんでした</translation>
    </message>
    <message>
        <source>Create workspace</source>
        <translation>ワークスペースを作成</translation>
    </message>
    <message>
        <source>Create workspace…</source>
        <translation>ワークスペースを作成…</translation>
    </message>
    <message>
        <source>Created “%@” for %@</source>
        <translation>「%@」を %@ のために作成しました</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>顧客</translation>
    </message>
    <message>
        <source>Don’t allow</source>
        <translation>許可しない</translation>
    </message>
    <message>
        <source>Double-entry accounting that stays on this computer.</source>
        <translation>このコンピュータの中だけで完結する複式簿記。</translation>
    </message>
    <message>
        <source>Drag to resize · double-click to reset</source>
        <translation>ドラッグでサイズ変更 · ダブルクリックでリセット</translation>
    </message>
    <message>
        <source>Fiscal year starts</source>
        <translation>会計年度の開始</translation>
    </message>
    <message>
        <source>Folded</source>
        <translation>折りたたみ</translation>
    </message>
    <message>
        <source>Freelancer</source>
        <translation>フリーランス</translation>
    </message>
    <message>
        <source>Hide %@</source>
        <translation>%@ を隠す</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>画像</translation>
    </message>
    <message>
        <source>It’s added to your workspace list. The agent can then work in it with the permissions you set in Settings → AI agents.</source>
        <translation>ワークスペースの一覧に追加されます。エージェントは「設定 → AI エージェント」で設定した権限で作業できます。</translation>
    </message>
    <message>
        <source>Kelvo books</source>
        <translation>Kelvo 帳簿</translation>
    </message>
    <message>
        <source>Kelvo is locked</source>
        <translation>Kelvo はロックされています</translation>
    </message>
    <message>
        <source>Kind of business</source>
        <translation>事業の種類</translation>
    </message>
    <message>
        <source>Login password</source>
        <translation>ログインパスワード</translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <translation>ゴミ箱に移動</translation>
    </message>
    <message>
        <source>Move to Trash…</source>
        <translation>ゴミ箱に移動…</translation>
    </message>
    <message>
        <source>Move “%@” to the Trash?</source>
        <translation>「%@」をゴミ箱に移動しますか?</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Names for the starter accounts and tax codes, and the default language for invoices. The app itself keeps its own language, and you can rename anything later.</source>
        <translation>初期の勘定科目と税コードの名前、および請求書の既定の言語です。アプリ自体の言語は変わらず、名前は後でいつでも変更できます。</translation>
    </message>
    <message>
        <source>Navigate</source>
        <translation>移動</translation>
    </message>
    <message>
        <source>New to bookkeeping?</source>
        <translation>簿記は初めてですか?</translation>
    </message>
    <message>
        <source>New workspace</source>
        <translation>新しいワークスペース</translation>
    </message>
    <message>
        <source>None</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>今はしない</translation>
    </message>
    <message>
        <source>Not saved to disk</source>
        <translation>ディスクに保存されていません</translation>
    </message>
    <message>
        <source>Not saved · sample</source>
        <translation>未保存 · サンプル</translation>
    </message>
    <message>
        <source>Not signed</source>
        <translation>署名なし</translation>
    </message>
    <message>
        <source>Nothing on or before that day can be added or changed until you reopen it in Settings. Months that are reconciled and paid are a good place to close.</source>
        <translation>設定で再び開くまで、その日以前の取引は追加も変更もできません。照合と支払いが済んだ月で締めるのがおすすめです。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Open Workspace</source>
        <translation>ワークスペースを開く</translation>
    </message>
    <message>
        <source>Opening %@…</source>
        <translation>%@ を開いています…</translation>
    </message>
    <message>
        <source>Products</source>
        <translation>商品販売</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>プログラム</translation>
    </message>
    <message>
        <source>Rate (%)</source>
        <translation>税率 (%)</translation>
    </message>
    <message>
        <source>Read “Double-entry in five minutes”</source>
        <translation>「5分でわかる複式簿記」を読む</translation>
    </message>
    <message>
        <source>Record a %@ trade</source>
        <translation>%@ の取引を記録</translation>
    </message>
    <message>
        <source>Remove from list</source>
        <translation>リストから削除</translation>
    </message>
    <message>
        <source>Remove image</source>
        <translation>画像を削除</translation>
    </message>
    <message>
        <source>Reporting currency</source>
        <translation>報告通貨</translation>
    </message>
    <message>
        <source>Reports, budgets and goals use the reporting currency; accounts can still hold others. Opening balances are dated on the books start date. You’ll add your address and tax ID in the setup checklist.</source>
        <translation>レポート、予算、目標は報告通貨を使います。勘定では他の通貨も扱えます。期首残高は帳簿の開始日付になります。住所と税番号は設定チェックリストで追加します。</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>実行</translation>
    </message>
    <message>
        <source>Sales tax</source>
        <translation>売上税</translation>
    </message>
    <message>
        <source>Sample books</source>
        <translation>サンプル帳簿</translation>
    </message>
    <message>
        <source>Saved as</source>
        <translation>保存先</translation>
    </message>
    <message>
        <source>Saved · %@</source>
        <translation>保存済み · %@</translation>
    </message>
    <message>
        <source>Saving…</source>
        <translation>保存中…</translation>
    </message>
    <message>
        <source>Search and commands (Ctrl+K)</source>
        <translation>検索とコマンド (Ctrl+K)</translation>
    </message>
    <message>
        <source>Search, run a command, or ask AI…</source>
        <translation>検索、コマンド実行、AI に質問…</translation>
    </message>
    <message>
        <source>Services</source>
        <translation>サービス業</translation>
    </message>
    <message>
        <source>Settings → Privacy &amp; security</source>
        <translation>設定 → プライバシーとセキュリティ</translation>
    </message>
    <message>
        <source>Show %@</source>
        <translation>%@ を表示</translation>
    </message>
    <message>
        <source>Show in File Manager</source>
        <translation>ファイルマネージャで表示</translation>
    </message>
    <message>
        <source>Signed by</source>
        <translation>署名者</translation>
    </message>
    <message>
        <source>Start small</source>
        <translation>最小構成で始める</translation>
    </message>
    <message>
        <source>Start your own</source>
        <translation>自分の帳簿を始める</translation>
    </message>
    <message>
        <source>Starter chart</source>
        <translation>初期の勘定科目表</translation>
    </message>
    <message>
        <source>Starts with %ld accounts and no tax codes. Change any of them later in Chart of accounts.</source>
        <translation>%ld 個の勘定科目で始まり、税コードはありません。後で「勘定科目表」で変更できます。</translation>
    </message>
    <message>
        <source>Starts with %ld accounts and the tax codes %@. Change any of them later.</source>
        <translation>%ld 個の勘定科目と税コード %@ で始まります。後で変更できます。</translation>
    </message>
    <message>
        <source>Switch workspace</source>
        <translation>ワークスペースを切り替え</translation>
    </message>
    <message>
        <source>Tax on sales</source>
        <translation>売上にかかる税</translation>
    </message>
    <message>
        <source>That password is wrong. Try again.</source>
        <translation>パスワードが違います。もう一度お試しください。</translation>
    </message>
    <message>
        <source>That record is no longer in the books, so its editor was closed.</source>
        <translation>その記録は帳簿にもうないため、エディタを閉じました。</translation>
    </message>
    <message>
        <source>The AI chat isn’t available in this version yet, so the question wasn’t sent.</source>
        <translation>AI チャットはこのバージョンではまだ使えないため、質問は送信されませんでした。</translation>
    </message>
    <message>
        <source>The AI chat isn’t available in this version yet.</source>
        <translation>AI チャットはこのバージョンではまだ使えません。</translation>
    </message>
    <message>
        <source>The file goes to the Trash. You can still put it back from your file manager until you empty the Trash. Agents can never delete workspaces.</source>
        <translation>ファイルはゴミ箱に移動します。ゴミ箱を空にするまではファイルマネージャから戻せます。エージェントがワークスペースを削除することはできません。</translation>
    </message>
    <message>
        <source>This editor isn’t available in this version yet.</source>
        <translation>このエディタはこのバージョンではまだ使えません。</translation>
    </message>
    <message>
        <source>This screen isn’t available in this version yet.</source>
        <translation>この画面はこのバージョンではまだ使えません。</translation>
    </message>
    <message>
        <source>This version can’t check your password yet, so it can’t unlock.</source>
        <translation>このバージョンはまだパスワードを確認できないため、ロックを解除できません。</translation>
    </message>
    <message>
        <source>Type %@ to confirm</source>
        <translation>確認のため %@ と入力してください</translation>
    </message>
    <message>
        <source>Type the password you use to log in to this computer.</source>
        <translation>このコンピュータへのログインに使うパスワードを入力してください。</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>ロックを解除</translation>
    </message>
    <message>
        <source>VAT · GST</source>
        <translation>VAT · GST</translation>
    </message>
    <message>
        <source>Vendor</source>
        <translation>仕入先</translation>
    </message>
    <message>
        <source>Welcome to Kelvo</source>
        <translation>Kelvo へようこそ</translation>
    </message>
    <message>
        <source>What Settings → AI agents allows, in every workspace in your list</source>
        <translation>「設定 → AI エージェント」で許可した操作を、一覧のすべてのワークスペースで</translation>
    </message>
    <message>
        <source>What Settings → AI agents allows, in the workspace open in Kelvo</source>
        <translation>「設定 → AI エージェント」で許可した操作を、Kelvo で開いているワークスペースで</translation>
    </message>
    <message>
        <source>Workspaces</source>
        <translation>ワークスペース</translation>
    </message>
    <message>
        <source>Your books are stored on this computer only</source>
        <translation>帳簿はこのコンピュータにのみ保存されます</translation>
    </message>
    <message>
        <source>You’re asked once for each program. If another program uses the same name, Kelvo asks again.</source>
        <translation>プログラムごとに一度だけ確認します。別のプログラムが同じ名前を使うと、Kelvo は再度確認します。</translation>
    </message>
    <message>
        <source>e.g. Harbor &amp; Pine Studio</source>
        <translation>例: Harbor &amp; Pine Studio</translation>
    </message>
    <message>
        <source>“%@” isn’t available in this version yet.</source>
        <translation>「%@」はこのバージョンではまだ使えません。</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>Transaction</source>
        <translation>取引</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>勘定科目</translation>
    </message>
    <message>
        <source>Money account</source>
        <translation>資金口座</translation>
    </message>
    <message>
        <source>Rename group</source>
        <translation>グループ名を変更</translation>
    </message>
    <message>
        <source>Recurring item</source>
        <translation>定期項目</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>取引先</translation>
    </message>
    <message>
        <source>Tax code</source>
        <translation>税コード</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>書類</translation>
    </message>
    <message>
        <source>Record payment</source>
        <translation>支払を記録</translation>
    </message>
    <message>
        <source>Record refund</source>
        <translation>返金を記録</translation>
    </message>
    <message>
        <source>Record tax payment</source>
        <translation>納税を記録</translation>
    </message>
    <message>
        <source>Record tax refund</source>
        <translation>税の還付を記録</translation>
    </message>
    <message>
        <source>Mark as filed</source>
        <translation>申告済みにする</translation>
    </message>
    <message>
        <source>Scenario change</source>
        <translation>シナリオの変更</translation>
    </message>
    <message>
        <source>Budget</source>
        <translation>予算</translation>
    </message>
    <message>
        <source>Goal</source>
        <translation>目標</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>書き出し</translation>
    </message>
    <message>
        <source>Import bank statement</source>
        <translation>銀行明細を読み込む</translation>
    </message>
    <message>
        <source>Setup proposal</source>
        <translation>セットアップの提案</translation>
    </message>
    <message>
        <source>Customer statement</source>
        <translation>顧客明細</translation>
    </message>
    <message>
        <source>Holding</source>
        <translation>保有資産</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>名前を変更</translation>
    </message>
    <message>
        <source>Trade</source>
        <translation>取引</translation>
    </message>
    <message>
        <source>Update prices</source>
        <translation>価格を更新</translation>
    </message>
    <message>
        <source>Import trades</source>
        <translation>取引を読み込む</translation>
    </message>
    <message>
        <source>Void entry</source>
        <translation>仕訳を無効にする</translation>
    </message>
    <message>
        <source>AI provider</source>
        <translation>AI プロバイダ</translation>
    </message>
    <message>
        <source>Pending changes</source>
        <translation>保留中の変更</translation>
    </message>
    <message>
        <source>Company value</source>
        <translation>企業価値</translation>
    </message>
    <message>
        <source>Investment settings</source>
        <translation>投資の設定</translation>
    </message>
    <message>
        <source>Agency, studio, consulting</source>
        <translation>代理店、スタジオ、コンサルティング</translation>
    </message>
    <message>
        <source>Shop, e-commerce, wholesale</source>
        <translation>店舗、EC、卸売</translation>
    </message>
    <message>
        <source>One person, client work</source>
        <translation>一人で受託業務</translation>
    </message>
    <message>
        <source>Only what Kelvo needs to work; add the rest as you go</source>
        <translation>Kelvo に必要な最小限だけ。残りは必要に応じて追加</translation>
    </message>
    <message>
        <source>No tax</source>
        <translation>税なし</translation>
    </message>
    <message>
        <source>e.g. 8.25</source>
        <translation>例: 8.25</translation>
    </message>
    <message>
        <source>e.g. 11</source>
        <translation>例: 11</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>アクション</translation>
    </message>
    <message>
        <source>Go to</source>
        <translation>移動</translation>
    </message>
    <message>
        <source>Accounts &amp; contacts</source>
        <translation>勘定科目と取引先</translation>
    </message>
    <message>
        <source>Invoices &amp; bills</source>
        <translation>請求書と支払請求</translation>
    </message>
    <message>
        <source>Entries</source>
        <translation>仕訳</translation>
    </message>
    <message>
        <source>New transaction</source>
        <translation>新しい取引</translation>
    </message>
    <message>
        <source>New invoice</source>
        <translation>新しい請求書</translation>
    </message>
    <message>
        <source>New bill</source>
        <translation>新しい支払請求</translation>
    </message>
    <message>
        <source>New recurring item</source>
        <translation>新しい定期項目</translation>
    </message>
    <message>
        <source>New account</source>
        <translation>新しい勘定科目</translation>
    </message>
    <message>
        <source>New contact</source>
        <translation>新しい取引先</translation>
    </message>
    <message>
        <source>Create due drafts</source>
        <translation>期日の下書きを作成</translation>
    </message>
    <message>
        <source>Import bank statement…</source>
        <translation>銀行明細を読み込む…</translation>
    </message>
    <message>
        <source>New holding</source>
        <translation>新しい保有資産</translation>
    </message>
    <message>
        <source>Record trade</source>
        <translation>取引を記録</translation>
    </message>
    <message>
        <source>Import trades from a broker…</source>
        <translation>証券会社から取引を読み込む…</translation>
    </message>
    <message>
        <source>Back up now</source>
        <translation>今すぐバックアップ</translation>
    </message>
    <message>
        <source>Export a copy…</source>
        <translation>コピーを書き出す…</translation>
    </message>
    <message>
        <source>Start my books</source>
        <translation>自分の帳簿を始める</translation>
    </message>
    <message>
        <source>Name your business, pick a chart of accounts and your currency. About two minutes.</source>
        <translation>事業名を付け、勘定科目表と通貨を選びます。約2分です。</translation>
    </message>
    <message>
        <source>Explore the sample</source>
        <translation>サンプルを見る</translation>
    </message>
    <message>
        <source>Kelvo Studio, a design studio with two years of books. Nothing you do there touches your own.</source>
        <translation>2年分の帳簿があるデザインスタジオ「Kelvo Studio」。ここでの操作はあなたの帳簿に影響しません。</translation>
    </message>
    <message>
        <source>Open a file…</source>
        <translation>ファイルを開く…</translation>
    </message>
    <message>
        <source>A .kelvo file from a backup, your accountant, or another computer.</source>
        <translation>バックアップ、会計士、または別のコンピュータからの .kelvo ファイル。</translation>
    </message>
    <message>
        <source>New workspace…</source>
        <translation>新しいワークスペース…</translation>
    </message>
    <message>
        <source>Open…</source>
        <translation>開く…</translation>
    </message>
    <message>
        <source>Open sample books</source>
        <translation>サンプル帳簿を開く</translation>
    </message>
    <message>
        <source>Business profile…</source>
        <translation>事業プロフィール…</translation>
    </message>
    <message>
        <source>No results for “%@”</source>
        <translation>「%@」の結果はありません</translation>
    </message>
    <message>
        <source>Clear search</source>
        <translation>検索をクリア</translation>
    </message>
    <message>
        <source>SUGGESTED</source>
        <translation>候補</translation>
    </message>
    <message>
        <source>No group</source>
        <translation>グループなし</translation>
    </message>
    <message>
        <source>Find or create a group</source>
        <translation>グループを検索または作成</translation>
    </message>
    <message>
        <source>Create group “%@”</source>
        <translation>グループ「%@」を作成</translation>
    </message>
    <message>
        <source>No groups for this type yet. Type a name to create one.</source>
        <translation>この種類のグループはまだありません。名前を入力して作成します。</translation>
    </message>
    <message>
        <source>Only groups for this account’s type are listed.</source>
        <translation>この勘定の種類のグループのみ表示されます。</translation>
    </message>
    <message>
        <source>Your password couldn’t be checked: %@</source>
        <translation>パスワードを確認できませんでした: %@</translation>
    </message>
    <message>
        <source>Discount</source>
        <translation>割引</translation>
    </message>
    <message>
        <source>Term %ld of %ld</source>
        <translation>第%ld回（全%ld回）</translation>
    </message>
    <message>
        <source>%@ holds %@</source>
        <translation>%@ の残高 %@</translation>
    </message>
    <message>
        <source>%@ in %@</source>
        <translation>%@（%@）</translation>
    </message>
    <message>
        <source>%@ isn’t linked to any bill</source>
        <translation>%@ はどの請求書（仕入）にも紐付いていません</translation>
    </message>
    <message>
        <source>%@ isn’t linked to any invoice</source>
        <translation>%@ はどの請求書にも紐付いていません</translation>
    </message>
    <message>
        <source>%@ statement showed %@ · reconciled</source>
        <translation>%@ の明細は %@ · 照合済み</translation>
    </message>
    <message>
        <source>%@, so it stays.</source>
        <translation>%@ のため、残ります。</translation>
    </message>
    <message>
        <source>%ld accounts match “%@” in their name, code or group.</source>
        <translation>%ld 件の勘定が名前・コード・グループで「%@」に一致します。</translation>
    </message>
    <message>
        <source>%ld archived hidden</source>
        <translation>アーカイブ済み %ld 件を非表示</translation>
    </message>
    <message>
        <source>%ld characters</source>
        <translation>%ld 文字</translation>
    </message>
    <message>
        <source>%ld entries</source>
        <translation>%ld 件の仕訳</translation>
    </message>
    <message>
        <source>%ld entries use it, so the kind stays %@.</source>
        <translation>%ld 件の仕訳が使用しているため、種類は %@ のままです。</translation>
    </message>
    <message>
        <source>%ld entries use this account (balance %@), so it can’t be deleted. To stop using it, archive it from the panel’s … menu: its history stays in your reports.</source>
        <translation>%ld 件の仕訳がこの勘定を使用しているため（残高 %@）、削除できません。使用をやめるには、パネルの … メニューからアーカイブしてください。履歴はレポートに残ります。</translation>
    </message>
    <message>
        <source>%ld groups</source>
        <translation>%ld グループ</translation>
    </message>
    <message>
        <source>%ld of %ld shown</source>
        <translation>%ld / %ld 件を表示</translation>
    </message>
    <message>
        <source>+ %ld archived</source>
        <translation>+ アーカイブ済み %ld 件</translation>
    </message>
    <message>
        <source>1 account matches “%@” in its name, code or group.</source>
        <translation>1 件の勘定が名前・コード・グループで「%@」に一致します。</translation>
    </message>
    <message>
        <source>1 entry</source>
        <translation>1 件の仕訳</translation>
    </message>
    <message>
        <source>1 entry uses it, so the kind stays %@.</source>
        <translation>1 件の仕訳が使用しているため、種類は %@ のままです。</translation>
    </message>
    <message>
        <source>1 entry uses this account (balance %@), so it can’t be deleted. To stop using it, archive it from the panel’s … menu: its history stays in your reports.</source>
        <translation>1 件の仕訳がこの勘定を使用しているため（残高 %@）、削除できません。使用をやめるには、パネルの … メニューからアーカイブしてください。履歴はレポートに残ります。</translation>
    </message>
    <message>
        <source>1 group</source>
        <translation>1 グループ</translation>
    </message>
    <message>
        <source>6150</source>
        <translation>6150</translation>
    </message>
    <message>
        <source>A bank, cash or card account shows on Banking and can be reconciled.</source>
        <translation>銀行・現金・カードの勘定はバンキングに表示され、照合できます。</translation>
    </message>
    <message>
        <source>Accounts in five types, grouped the way most businesses report. Rename, add or archive accounts as you go; balances fill in as you record transactions, invoices and bills.</source>
        <translation>5 種類の勘定を、多くの事業者が報告する形でグループ分けしています。必要に応じて名前の変更・追加・アーカイブができ、取引・請求書・仕入請求書を記録すると残高が入ります。</translation>
    </message>
    <message>
        <source>Add account</source>
        <translation>勘定を追加</translation>
    </message>
    <message>
        <source>Add account here</source>
        <translation>ここに勘定を追加</translation>
    </message>
    <message>
        <source>Add another bank account to free it.</source>
        <translation>解除するには別の銀行口座を追加してください。</translation>
    </message>
    <message>
        <source>All</source>
        <translation>すべて</translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>アーカイブ</translation>
    </message>
    <message>
        <source>Archive %@?</source>
        <translation>%@ をアーカイブしますか？</translation>
    </message>
    <message>
        <source>Archived</source>
        <translation>アーカイブ済み</translation>
    </message>
    <message>
        <source>Archived accounts are searched too when Show archived is on.</source>
        <translation>「アーカイブを表示」がオンのときはアーカイブ済みの勘定も検索します。</translation>
    </message>
    <message>
        <source>Archived accounts are searched too.</source>
        <translation>アーカイブ済みの勘定も検索します。</translation>
    </message>
    <message>
        <source>Archived · hidden from lists and pickers. Nothing new can post here.</source>
        <translation>アーカイブ済み · 一覧や選択肢に表示されません。新しい記帳はできません。</translation>
    </message>
    <message>
        <source>Archive…</source>
        <translation>アーカイブ…</translation>
    </message>
    <message>
        <source>Asset</source>
        <translation>資産</translation>
    </message>
    <message>
        <source>Assets = Liabilities + Equity + Income − expenses</source>
        <translation>資産 = 負債 + 純資産 + 収益 − 費用</translation>
    </message>
    <message>
        <source>Assets don’t equal Liabilities + Equity + Income − expenses. A posted entry doesn’t balance.</source>
        <translation>資産が 負債 + 純資産 + 収益 − 費用 と一致しません。記帳済みの仕訳が貸借一致していません。</translation>
    </message>
    <message>
        <source>Balanced</source>
        <translation>一致</translation>
    </message>
    <message>
        <source>Bank [kind]</source>
        <translation>銀行</translation>
    </message>
    <message>
        <source>Bank account</source>
        <translation>銀行口座</translation>
    </message>
    <message>
        <source>Bank, cash and card accounts are assets or liabilities: choose Asset or Liability to mark one.</source>
        <translation>銀行・現金・カードの勘定は資産か負債です。指定するには資産または負債を選んでください。</translation>
    </message>
    <message>
        <source>Bills post what you owe suppliers to this account.</source>
        <translation>仕入請求書は仕入先への未払額をこの勘定に記帳します。</translation>
    </message>
    <message>
        <source>Card</source>
        <translation>カード</translation>
    </message>
    <message>
        <source>Card [kind]</source>
        <translation>カード</translation>
    </message>
    <message>
        <source>Cash [kind]</source>
        <translation>現金</translation>
    </message>
    <message>
        <source>Cash account</source>
        <translation>現金勘定</translation>
    </message>
    <message>
        <source>Choose another account for this job in its account form first.</source>
        <translation>まず勘定のフォームでこの役割を担う別の勘定を選んでください。</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>コード</translation>
    </message>
    <message>
        <source>Copy code</source>
        <translation>コードをコピー</translation>
    </message>
    <message>
        <source>Couldn’t delete the account</source>
        <translation>勘定を削除できませんでした</translation>
    </message>
    <message>
        <source>Couldn’t remove the group</source>
        <translation>グループを削除できませんでした</translation>
    </message>
    <message>
        <source>Couldn’t save the account</source>
        <translation>勘定を保存できませんでした</translation>
    </message>
    <message>
        <source>Credit</source>
        <translation>貸方</translation>
    </message>
    <message>
        <source>Currencies</source>
        <translation>通貨</translation>
    </message>
    <message>
        <source>Debit</source>
        <translation>借方</translation>
    </message>
    <message>
        <source>Delete %@?</source>
        <translation>%@ を削除しますか？</translation>
    </message>
    <message>
        <source>Delete account</source>
        <translation>勘定を削除</translation>
    </message>
    <message>
        <source>Delete…</source>
        <translation>削除…</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Doesn’t match open bills</source>
        <translation>未払の仕入請求書と一致しません</translation>
    </message>
    <message>
        <source>Doesn’t match open invoices</source>
        <translation>未入金の請求書と一致しません</translation>
    </message>
    <message>
        <source>Earlier years</source>
        <translation>過年度</translation>
    </message>
    <message>
        <source>Earned in %@</source>
        <translation>%@ の収益</translation>
    </message>
    <message>
        <source>Earned since %@</source>
        <translation>%@ 以降の収益</translation>
    </message>
    <message>
        <source>Earnings from earlier years · not posted</source>
        <translation>過年度の利益 · 未記帳</translation>
    </message>
    <message>
        <source>Edit account</source>
        <translation>勘定を編集</translation>
    </message>
    <message>
        <source>Exchange gains and losses</source>
        <translation>為替差損益</translation>
    </message>
    <message>
        <source>Expense</source>
        <translation>費用</translation>
    </message>
    <message>
        <source>Gains and losses from exchange rates are booked here.</source>
        <translation>為替レートによる損益はここに計上されます。</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>グループ</translation>
    </message>
    <message>
        <source>Group actions</source>
        <translation>グループの操作</translation>
    </message>
    <message>
        <source>Hide unused</source>
        <translation>未使用を隠す</translation>
    </message>
    <message>
        <source>Income − expenses</source>
        <translation>収益 − 費用</translation>
    </message>
    <message>
        <source>Invoices post what customers owe to this account.</source>
        <translation>請求書は顧客からの未収額をこの勘定に記帳します。</translation>
    </message>
    <message>
        <source>It appears in your chart, pickers and reports.</source>
        <translation>勘定科目表、選択肢、レポートに表示されます。</translation>
    </message>
    <message>
        <source>It has no entries, so nothing else changes. You can undo this from Activity.</source>
        <translation>仕訳がないため、ほかには何も変わりません。アクティビティから取り消せます。</translation>
    </message>
    <message>
        <source>It has no entries.</source>
        <translation>仕訳はありません。</translation>
    </message>
    <message>
        <source>It leaves lists and pickers, and nothing new can post to it. Its history stays in the books and every report, and Restore brings it back.</source>
        <translation>一覧や選択肢から外れ、新しい記帳はできなくなります。履歴は帳簿とすべてのレポートに残り、「復元」で戻せます。</translation>
    </message>
    <message>
        <source>Its %ld accounts stay and move out of the group. Nothing in the books changes.</source>
        <translation>%ld 件の勘定は残り、グループから外れます。帳簿は何も変わりません。</translation>
    </message>
    <message>
        <source>Its %ld entries and %@ still count in %@ and every report.</source>
        <translation>%ld 件の仕訳と %@ は、引き続き %@ とすべてのレポートに含まれます。</translation>
    </message>
    <message>
        <source>Its account stays and moves out of the group. Nothing in the books changes.</source>
        <translation>勘定は残り、グループから外れます。帳簿は何も変わりません。</translation>
    </message>
    <message>
        <source>Its balance of %@ still counts in the totals.</source>
        <translation>残高 %@ は引き続き合計に含まれます。</translation>
    </message>
    <message>
        <source>Its entry and %@ still count in %@ and every report.</source>
        <translation>仕訳と %@ は、引き続き %@ とすべてのレポートに含まれます。</translation>
    </message>
    <message>
        <source>It’s your only bank account, so Banking and transactions need it.</source>
        <translation>唯一の銀行口座のため、バンキングと取引に必要です。</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>種類</translation>
    </message>
    <message>
        <source>Last entry</source>
        <translation>最終仕訳</translation>
    </message>
    <message>
        <source>Last reconciled</source>
        <translation>最終照合</translation>
    </message>
    <message>
        <source>Learn the chart</source>
        <translation>勘定科目表について</translation>
    </message>
    <message>
        <source>Liability</source>
        <translation>負債</translation>
    </message>
    <message>
        <source>List</source>
        <translation>一覧</translation>
    </message>
    <message>
        <source>Locked while it does this job.</source>
        <translation>この役割を担う間はロックされます。</translation>
    </message>
    <message>
        <source>Matches</source>
        <translation>一致</translation>
    </message>
    <message>
        <source>Merge into…</source>
        <translation>統合…</translation>
    </message>
    <message>
        <source>Most accounts use one. A multi-currency wallet can hold several.</source>
        <translation>ほとんどの勘定は 1 つだけです。複数通貨のウォレットは複数を持てます。</translation>
    </message>
    <message>
        <source>Name it to add it</source>
        <translation>名前を入力すると追加できます</translation>
    </message>
    <message>
        <source>Name, code and group were searched.</source>
        <translation>名前・コード・グループを検索しました。</translation>
    </message>
    <message>
        <source>Never reconciled</source>
        <translation>未照合</translation>
    </message>
    <message>
        <source>New account in %@</source>
        <translation>%@ の新しい勘定</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>次へ</translation>
    </message>
    <message>
        <source>Next free</source>
        <translation>次の空き番号</translation>
    </message>
    <message>
        <source>No</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>No entries use this account yet, so it can be deleted.</source>
        <translation>この勘定を使う仕訳はまだないため、削除できます。</translation>
    </message>
    <message>
        <source>No entries yet</source>
        <translation>仕訳はまだありません</translation>
    </message>
    <message>
        <source>Nobody has used this account yet, so it can be deleted from the … menu.</source>
        <translation>この勘定はまだ使われていないため、… メニューから削除できます。</translation>
    </message>
    <message>
        <source>Nobody has used this account yet. It does a job for the app, so it stays.</source>
        <translation>この勘定はまだ使われていません。アプリの役割を担っているため残ります。</translation>
    </message>
    <message>
        <source>None set: it posts in %@, the books’ currency.</source>
        <translation>未設定：帳簿の通貨 %@ で記帳されます。</translation>
    </message>
    <message>
        <source>Normal balance</source>
        <translation>通常残高</translation>
    </message>
    <message>
        <source>Not yet</source>
        <translation>未実施</translation>
    </message>
    <message>
        <source>Nothing is posted yet, so every account is unused.</source>
        <translation>まだ何も記帳されていないため、すべての勘定が未使用です。</translation>
    </message>
    <message>
        <source>Nothing to show</source>
        <translation>表示する項目はありません</translation>
    </message>
    <message>
        <source>Off by %@</source>
        <translation>%@ の差</translation>
    </message>
    <message>
        <source>Only bank account</source>
        <translation>唯一の銀行口座</translation>
    </message>
    <message>
        <source>Open in ledger</source>
        <translation>元帳で開く</translation>
    </message>
    <message>
        <source>Pick one, or type a name to create it.</source>
        <translation>選択するか、名前を入力して作成します。</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>前へ</translation>
    </message>
    <message>
        <source>Profit of earlier fiscal years. Income and expenses restart at each fiscal year, so this line keeps the books balanced. Nothing is posted.</source>
        <translation>過年度の利益です。収益と費用は会計年度ごとにリセットされるため、この行で帳簿の貸借を一致させます。記帳はされません。</translation>
    </message>
    <message>
        <source>Reconcile</source>
        <translation>照合</translation>
    </message>
    <message>
        <source>Remove group</source>
        <translation>グループを削除</translation>
    </message>
    <message>
        <source>Remove group…</source>
        <translation>グループを削除…</translation>
    </message>
    <message>
        <source>Remove the group “%@”?</source>
        <translation>グループ「%@」を削除しますか？</translation>
    </message>
    <message>
        <source>Rename group…</source>
        <translation>グループ名を変更…</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>復元</translation>
    </message>
    <message>
        <source>Role</source>
        <translation>役割</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Search name, code or group</source>
        <translation>名前・コード・グループを検索</translation>
    </message>
    <message>
        <source>Searching names, codes and group names</source>
        <translation>名前・コード・グループ名を検索中</translation>
    </message>
    <message>
        <source>Show archived</source>
        <translation>アーカイブを表示</translation>
    </message>
    <message>
        <source>Show archived accounts</source>
        <translation>アーカイブ済みの勘定を表示</translation>
    </message>
    <message>
        <source>Shows on Banking and can be reconciled.</source>
        <translation>バンキングに表示され、照合できます。</translation>
    </message>
    <message>
        <source>Spent in %@</source>
        <translation>%@ の支出</translation>
    </message>
    <message>
        <source>Spent since %@</source>
        <translation>%@ 以降の支出</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>種類</translation>
    </message>
    <message>
        <source>Used by</source>
        <translation>使用</translation>
    </message>
    <message>
        <source>Used by bills</source>
        <translation>仕入請求書で使用</translation>
    </message>
    <message>
        <source>Used by invoices</source>
        <translation>請求書で使用</translation>
    </message>
    <message>
        <source>You can rename it, but it can’t be deleted, archived or changed to another type while it does this job.</source>
        <translation>名前は変更できますが、この役割を担う間は削除・アーカイブ・種類の変更はできません。</translation>
    </message>
    <message>
        <source>Your starter chart</source>
        <translation>最初の勘定科目表</translation>
    </message>
    <message>
        <source>e.g. Software subscriptions</source>
        <translation>例：ソフトウェア利用料</translation>
    </message>
    <message>
        <source>from the group’s menu</source>
        <translation>グループのメニューから</translation>
    </message>
    <message>
        <source>group name matches</source>
        <translation>グループ名が一致</translation>
    </message>
    <message>
        <source>in credit</source>
        <translation>過払い</translation>
    </message>
    <message>
        <source>last %@</source>
        <translation>最終 %@</translation>
    </message>
    <message>
        <source>no entries</source>
        <translation>仕訳なし</translation>
    </message>
    <message>
        <source>nothing since %@</source>
        <translation>%@ 以降なし</translation>
    </message>
    <message>
        <source>one entry</source>
        <translation>仕訳 1 件</translation>
    </message>
    <message>
        <source>owed</source>
        <translation>未払い</translation>
    </message>
    <message>
        <source>shown while open</source>
        <translation>開いている間は表示</translation>
    </message>
    <message>
        <source>Every account here is unused. Turn off Hide unused to see them.</source>
        <translation>ここにある勘定はすべて未使用です。表示するには「未使用を隠す」をオフにしてください。</translation>
    </message>
    <message>
        <source>%@ already exists in %@.</source>
        <translation>%@ は %@ に既にあります。</translation>
    </message>
    <message>
        <source>%@ goes away and its accounts keep their codes, names and history. Nothing in the books changes.</source>
        <translation>%@ はなくなり、その勘定はコード・名前・履歴をそのまま保ちます。帳簿は何も変わりません。</translation>
    </message>
    <message>
        <source>%ld accounts in %@</source>
        <translation>%ld 件の勘定（%@）</translation>
    </message>
    <message>
        <source>1 account in %@</source>
        <translation>%@ に 1 件の勘定</translation>
    </message>
    <message>
        <source>Choose a group</source>
        <translation>グループを選択</translation>
    </message>
    <message>
        <source>Couldn’t merge the groups</source>
        <translation>グループを統合できませんでした</translation>
    </message>
    <message>
        <source>Couldn’t rename the group</source>
        <translation>グループ名を変更できませんでした</translation>
    </message>
    <message>
        <source>Into</source>
        <translation>統合先</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>統合</translation>
    </message>
    <message>
        <source>Merge %@ into…</source>
        <translation>%@ を統合…</translation>
    </message>
    <message>
        <source>Merge into %@</source>
        <translation>%@ に統合</translation>
    </message>
    <message>
        <source>Nothing in the books changes.</source>
        <translation>帳簿は何も変わりません。</translation>
    </message>
    <message>
        <source>Only groups in %@ are listed.</source>
        <translation>%@ のグループのみ表示されます。</translation>
    </message>
    <message>
        <source>Renames it on all %ld accounts.</source>
        <translation>%ld 件すべての勘定で名前を変更します。</translation>
    </message>
    <message>
        <source>Renames it on its account.</source>
        <translation>その勘定で名前を変更します。</translation>
    </message>
    <message>
        <source>There is no other group in %@ to merge into. Rename it to create one.</source>
        <translation>%@ に統合先のグループはほかにありません。名前を変更して作成してください。</translation>
    </message>
    <message>
        <source>Draft</source>
        <translation>下書き</translation>
    </message>
    <message>
        <source>1 page</source>
        <translation>1ページ</translation>
    </message>
    <message>
        <source>%ld pages</source>
        <translation>%ldページ</translation>
    </message>
    <message>
        <source>Full invoice</source>
        <translation>請求書全体</translation>
    </message>
    <message>
        <source>Payment request · term %ld of %ld</source>
        <translation>支払請求 · 第%ld回（全%ld回）</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>全体表示</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>印刷</translation>
    </message>
    <message>
        <source>Export PDF</source>
        <translation>PDFを書き出す</translation>
    </message>
    <message>
        <source>Not in the books any more</source>
        <translation>帳簿にもうありません</translation>
    </message>
    <message>
        <source>This document was deleted or undone.</source>
        <translation>この書類は削除されたか、取り消されました。</translation>
    </message>
    <message>
        <source>Couldn’t make the preview</source>
        <translation>プレビューを作成できませんでした</translation>
    </message>
    <message>
        <source>Try Export PDF instead.</source>
        <translation>代わりに「PDFを書き出す」をお試しください。</translation>
    </message>
    <message>
        <source>Couldn’t export</source>
        <translation>書き出せませんでした</translation>
    </message>
    <message>
        <source>Password-protect the PDF</source>
        <translation>PDFをパスワードで保護</translation>
    </message>
    <message>
        <source>It opens only with the password. Send the password separately, by message or a call.</source>
        <translation>パスワードがないと開けません。パスワードはメッセージや電話で別に伝えてください。</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>パスワード</translation>
    </message>
    <message>
        <source>Suggest</source>
        <translation>提案</translation>
    </message>
    <message>
        <source>Use at least 6 characters.</source>
        <translation>6文字以上にしてください。</translation>
    </message>
    <message>
        <source>Use at least 6 characters for the password, or untick Password-protect the PDF.</source>
        <translation>パスワードは6文字以上にするか、「PDFをパスワードで保護」のチェックを外してください。</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>プレビュー</translation>
    </message>
    <message>
        <source>Exactly what the PDF looks like</source>
        <translation>PDFとまったく同じ表示</translation>
    </message>
    <message>
        <source>Fit the page, or show it at 100%</source>
        <translation>ページ全体を表示するか、100%で表示</translation>
    </message>
    <message>
        <source>%ld bills are still open (%@) on %@.</source>
        <translation>%ld 件の仕入請求書が未払いです（%@）：%@。</translation>
    </message>
    <message>
        <source>%ld invoices are still open (%@) on %@.</source>
        <translation>%ld 件の請求書が未入金です（%@）：%@。</translation>
    </message>
    <message>
        <source>1 bill is still open (%@) on %@.</source>
        <translation>1 件の仕入請求書が未払いです（%@）：%@。</translation>
    </message>
    <message>
        <source>1 invoice is still open (%@) on %@.</source>
        <translation>1 件の請求書が未入金です（%@）：%@。</translation>
    </message>
    <message>
        <source>Bills already issued keep settling on %@: their payments, refunds and credit notes clear the account they were issued to.</source>
        <translation>発行済みの仕入請求書は引き続き %@ で精算されます。支払・返金・クレジットノートは発行時の勘定を消し込みます。</translation>
    </message>
    <message>
        <source>Choose account</source>
        <translation>勘定を選択</translation>
    </message>
    <message>
        <source>Couldn’t switch the account</source>
        <translation>勘定を切り替えられませんでした</translation>
    </message>
    <message>
        <source>From now on, every new bill posts what you owe to %@.</source>
        <translation>今後、新しい仕入請求書はすべて未払額を %@ に記帳します。</translation>
    </message>
    <message>
        <source>From now on, every new invoice posts what the customer owes to %@.</source>
        <translation>今後、新しい請求書はすべて顧客の未収額を %@ に記帳します。</translation>
    </message>
    <message>
        <source>From now on, gains and losses from exchange rates are booked to %@.</source>
        <translation>今後、為替差損益は %@ に計上されます。</translation>
    </message>
    <message>
        <source>Hand this job to</source>
        <translation>この役割の移管先</translation>
    </message>
    <message>
        <source>Invoices already issued keep settling on %@: their payments, refunds and credit notes clear the account they were issued to.</source>
        <translation>発行済みの請求書は引き続き %@ で精算されます。入金・返金・クレジットノートは発行時の勘定を消し込みます。</translation>
    </message>
    <message>
        <source>No other account can do this job yet: add one of the same type first.</source>
        <translation>この役割を担える勘定はまだほかにありません。先に同じ種類の勘定を追加してください。</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>現在</translation>
    </message>
    <message>
        <source>Past entries don’t move: %@ keeps its %@ and its history.</source>
        <translation>過去の仕訳は移動しません。%@ は残高 %@ と履歴をそのまま保ちます。</translation>
    </message>
    <message>
        <source>Switch…</source>
        <translation>切り替え…</translation>
    </message>
    <message>
        <source>They are paid off there, so both accounts hold some for a while; the Aging report and the check in the panel add them up.</source>
        <translation>それらはそちらで精算されるため、しばらくは両方の勘定に残高があります。年齢分析レポートとパネルのチェックで合算されます。</translation>
    </message>
    <message>
        <source>Use %@</source>
        <translation>%@ を使用</translation>
    </message>
    <message>
        <source>Use %@ for bills</source>
        <translation>%@ を仕入請求書に使用</translation>
    </message>
    <message>
        <source>Use %@ for bills?</source>
        <translation>%@ を仕入請求書に使用しますか？</translation>
    </message>
    <message>
        <source>Use %@ for exchange gains and losses?</source>
        <translation>%@ を為替差損益に使用しますか？</translation>
    </message>
    <message>
        <source>Use %@ for invoices</source>
        <translation>%@ を請求書に使用</translation>
    </message>
    <message>
        <source>Use %@ for invoices?</source>
        <translation>%@ を請求書に使用しますか？</translation>
    </message>
    <message>
        <source>You can switch back here any time.</source>
        <translation>ここでいつでも元に戻せます。</translation>
    </message>
    <message>
        <source>Kelvo is trying to %@.</source>
        <translation>Kelvo が次の操作を行おうとしています: %@。</translation>
    </message>
    <message>
        <source>Type your login password to allow this.</source>
        <translation>許可するには、ログインパスワードを入力してください。</translation>
    </message>
    <message>
        <source>%@ · no rate</source>
        <translation>%@ · レートなし</translation>
    </message>
    <message>
        <source>Balances</source>
        <translation>残高</translation>
    </message>
    <message>
        <source>Recent activity</source>
        <translation>最近の動き</translation>
    </message>
    <message>
        <source>in %@</source>
        <translation>%@ 換算</translation>
    </message>
    <message>
        <source>rate</source>
        <translation>レート</translation>
    </message>
    <message>
        <source>%@ fixes the separators for all its invoices, so this %@ invoice is written %@, not %@.</source>
        <translation>%@ はすべての請求書の区切り記号を固定しているため、この%@の請求書は %@ と書かれ、%@ ではありません。</translation>
    </message>
    <message>
        <source>This invoice is in %@ and %@, so amounts are written %@.</source>
        <translation>この請求書は%@・%@なので、金額は %@ と書かれます。</translation>
    </message>
    <message>
        <source>Your books stay in %@ (%@).</source>
        <translation>帳簿は%@のままです（%@）。</translation>
    </message>
    <message>
        <source>How amounts are written on this invoice</source>
        <translation>この請求書での金額の書き方</translation>
    </message>
    <message>
        <source>%@ on %@</source>
        <translation>%@（対象 %@）</translation>
    </message>
    <message>
        <source>Accepted by</source>
        <translation>承認者</translation>
    </message>
    <message>
        <source>Account name</source>
        <translation>口座名義</translation>
    </message>
    <message>
        <source>Account number</source>
        <translation>口座番号</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>金額</translation>
    </message>
    <message>
        <source>Amount due</source>
        <translation>請求額</translation>
    </message>
    <message>
        <source>Amount due now</source>
        <translation>今回のお支払い額</translation>
    </message>
    <message>
        <source>Amount in words</source>
        <translation>金額（文字）</translation>
    </message>
    <message>
        <source>Amount paid</source>
        <translation>支払済額</translation>
    </message>
    <message>
        <source>Attn. %@</source>
        <translation>%@ 様</translation>
    </message>
    <message>
        <source>Balance due</source>
        <translation>残高</translation>
    </message>
    <message>
        <source>Bank</source>
        <translation>銀行</translation>
    </message>
    <message>
        <source>Bank details print once the invoice is issued.</source>
        <translation>銀行口座は請求書の発行後に印刷されます。</translation>
    </message>
    <message>
        <source>Bill</source>
        <translation>仕入請求書</translation>
    </message>
    <message>
        <source>Bill from %@</source>
        <translation>%@ からの請求書</translation>
    </message>
    <message>
        <source>Billed in full on %@, paid in parts</source>
        <translation>%@ に全額請求済み、分割でのお支払い</translation>
    </message>
    <message>
        <source>Billed to</source>
        <translation>請求先</translation>
    </message>
    <message>
        <source>Branch, SWIFT or IBAN</source>
        <translation>支店、SWIFT または IBAN</translation>
    </message>
    <message>
        <source>Brought forward</source>
        <translation>前ページより繰越</translation>
    </message>
    <message>
        <source>Carried forward</source>
        <translation>次ページへ繰越</translation>
    </message>
    <message>
        <source>Contract total</source>
        <translation>契約総額</translation>
    </message>
    <message>
        <source>Credit note</source>
        <translation>クレジットノート</translation>
    </message>
    <message>
        <source>Credit total</source>
        <translation>クレジット合計</translation>
    </message>
    <message>
        <source>Credited</source>
        <translation>充当済み</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日付</translation>
    </message>
    <message>
        <source>Date, name and signature</source>
        <translation>日付・氏名・署名</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>内容</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>詳細</translation>
    </message>
    <message>
        <source>Disc.</source>
        <translation>割引</translation>
    </message>
    <message>
        <source>Draft · not issued yet, don’t pay it.</source>
        <translation>下書き · まだ発行されていません。お支払いにならないでください。</translation>
    </message>
    <message>
        <source>Due</source>
        <translation>支払期限</translation>
    </message>
    <message>
        <source>For</source>
        <translation>宛先</translation>
    </message>
    <message>
        <source>Internal copy</source>
        <translation>社内控え</translation>
    </message>
    <message>
        <source>Internal copy of the supplier’s bill.</source>
        <translation>仕入先請求書の社内控えです。</translation>
    </message>
    <message>
        <source>Invoice</source>
        <translation>請求書</translation>
    </message>
    <message>
        <source>Invoice %@</source>
        <translation>請求書 %@</translation>
    </message>
    <message>
        <source>Invoice total</source>
        <translation>請求書合計</translation>
    </message>
    <message>
        <source>Issued</source>
        <translation>発行日</translation>
    </message>
    <message>
        <source>Left after this</source>
        <translation>この後の残額</translation>
    </message>
    <message>
        <source>Left to pay</source>
        <translation>残りのお支払い</translation>
    </message>
    <message>
        <source>Next payment</source>
        <translation>次回のお支払い</translation>
    </message>
    <message>
        <source>No bank account in %@ is set up. Ask %@ for payment details.</source>
        <translation>%@ の銀行口座が設定されていません。支払先は %@ にお問い合わせください。</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>番号</translation>
    </message>
    <message>
        <source>Not yet [paid]</source>
        <translation>未払い</translation>
    </message>
    <message>
        <source>Nothing else to pay</source>
        <translation>お支払いは以上です</translation>
    </message>
    <message>
        <source>Number given on issue</source>
        <translation>番号は発行時に付与されます</translation>
    </message>
    <message>
        <source>Paid</source>
        <translation>支払済み</translation>
    </message>
    <message>
        <source>Paid in full on %@. Thank you!</source>
        <translation>%@ に全額お支払いいただきました。ありがとうございました。</translation>
    </message>
    <message>
        <source>Paid so far</source>
        <translation>これまでの支払額</translation>
    </message>
    <message>
        <source>Part paid</source>
        <translation>一部支払済み</translation>
    </message>
    <message>
        <source>Pay to</source>
        <translation>お振込先</translation>
    </message>
    <message>
        <source>Payment by bank transfer</source>
        <translation>銀行振込でのお支払い</translation>
    </message>
    <message>
        <source>Payment plan</source>
        <translation>支払計画</translation>
    </message>
    <message>
        <source>Payment request</source>
        <translation>支払請求</translation>
    </message>
    <message>
        <source>Payments go to the oldest term first.</source>
        <translation>お支払いは古い回から充当されます。</translation>
    </message>
    <message>
        <source>Qty</source>
        <translation>数量</translation>
    </message>
    <message>
        <source>Questions? %@</source>
        <translation>ご不明な点は %@ まで</translation>
    </message>
    <message>
        <source>Quote</source>
        <translation>見積書</translation>
    </message>
    <message>
        <source>Received %@ of %@ · on %@</source>
        <translation>%@ / %@ 受領 · %@</translation>
    </message>
    <message>
        <source>Reference</source>
        <translation>参照番号</translation>
    </message>
    <message>
        <source>Refund due</source>
        <translation>返金額</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>送付日</translation>
    </message>
    <message>
        <source>Stamp and signature</source>
        <translation>印・署名</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状態</translation>
    </message>
    <message>
        <source>Subtotal</source>
        <translation>小計</translation>
    </message>
    <message>
        <source>Subtotal · discounts included</source>
        <translation>小計 · 割引込み</translation>
    </message>
    <message>
        <source>Tax ID %@</source>
        <translation>税務ID %@</translation>
    </message>
    <message>
        <source>Reg. no. %@</source>
        <translation>登録番号 %@</translation>
    </message>
    <message>
        <source>Term</source>
        <translation>回</translation>
    </message>
    <message>
        <source>Terms</source>
        <translation>支払条件</translation>
    </message>
    <message>
        <source>%ld payments</source>
        <translation>%ld回払い</translation>
    </message>
    <message>
        <source>%ld payments, billed in full</source>
        <translation>%ld回払い、全額請求済み</translation>
    </message>
    <message>
        <source>Thank you for your business.</source>
        <translation>お取引ありがとうございます。</translation>
    </message>
    <message>
        <source>This credit note</source>
        <translation>このクレジットノート</translation>
    </message>
    <message>
        <source>This credit note reduces invoice %@.</source>
        <translation>このクレジットノートは請求書 %@ を減額します。</translation>
    </message>
    <message>
        <source>This invoice was voided. Don’t pay it.</source>
        <translation>この請求書は無効になりました。お支払いにならないでください。</translation>
    </message>
    <message>
        <source>This payment closes invoice %@.</source>
        <translation>このお支払いで請求書 %@ は完済となります。</translation>
    </message>
    <message>
        <source>This request</source>
        <translation>今回の請求</translation>
    </message>
    <message>
        <source>Then</source>
        <translation>その後</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>合計</translation>
    </message>
    <message>
        <source>Total (%@)</source>
        <translation>合計（%@）</translation>
    </message>
    <message>
        <source>Total due now</source>
        <translation>今回のお支払い合計</translation>
    </message>
    <message>
        <source>Unit price</source>
        <translation>単価</translation>
    </message>
    <message>
        <source>Unpaid</source>
        <translation>未払い</translation>
    </message>
    <message>
        <source>Valid until</source>
        <translation>有効期限</translation>
    </message>
    <message>
        <source>Vendor credit</source>
        <translation>仕入先クレジット</translation>
    </message>
    <message>
        <source>Voided</source>
        <translation>無効</translation>
    </message>
    <message>
        <source>continued</source>
        <translation>続き</translation>
    </message>
    <message>
        <source>internal copy</source>
        <translation>社内控え</translation>
    </message>
    <message>
        <source>term %ld of %ld</source>
        <translation>第%ld回（全%ld回）</translation>
    </message>
    <message>
        <source>Entries posted straight to this account don’t belong to a bill, so they never show up as something to pay.</source>
        <translation>この勘定に直接記帳した仕訳はどの仕入請求書にも属さないため、支払うべきものとして表示されません。</translation>
    </message>
    <message>
        <source>Entries posted straight to this account don’t belong to an invoice, so nobody is asked to pay them. Use an invoice, or post them elsewhere.</source>
        <translation>この勘定に直接記帳した仕訳はどの請求書にも属さないため、誰にも支払いが求められません。請求書を使うか、別の勘定に記帳してください。</translation>
    </message>
    <message>
        <source>In the books</source>
        <translation>帳簿上</translation>
    </message>
    <message>
        <source>Matches open bills</source>
        <translation>未払の仕入請求書と一致</translation>
    </message>
    <message>
        <source>Matches open invoices</source>
        <translation>未入金の請求書と一致</translation>
    </message>
    <message>
        <source>Not linked to a document</source>
        <translation>書類に紐付いていない額</translation>
    </message>
    <message>
        <source>Open bills</source>
        <translation>未払の仕入請求書</translation>
    </message>
    <message>
        <source>Open invoices</source>
        <translation>未入金の請求書</translation>
    </message>
    <message>
        <source>Printed in %@ and %@ for %@. The app’s screens keep %@.</source>
        <translation>%@・%@で %@ 向けに印刷されます。アプリの画面は %@ のままです。</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>残高</translation>
    </message>
    <message>
        <source>Before your books started</source>
        <translation>帳簿の開始前</translation>
    </message>
    <message>
        <source>Click to open the ledger</source>
        <translation>クリックして元帳を開く</translation>
    </message>
    <message>
        <source>Month-end balance</source>
        <translation>月末残高</translation>
    </message>
    <message>
        <source>Monthly total</source>
        <translation>月次合計</translation>
    </message>
    <message>
        <source>books start %@</source>
        <translation>帳簿開始 %@</translation>
    </message>
    <message>
        <source>%@ hasn’t started. Lines dated in it will show here as they are posted.</source>
        <translation>%@ はまだ始まっていません。この期間の日付の明細は、記帳されるとここに表示されます。</translation>
    </message>
    <message>
        <source>Books closed through %@ · lines above can’t change</source>
        <translation>%@ まで締め済み · 上の明細は変更できません</translation>
    </message>
    <message>
        <source>Closing balance · %@</source>
        <translation>期末残高 · %@</translation>
    </message>
    <message>
        <source>Fiscal year %@ · Settings › Fiscal year &amp; closing</source>
        <translation>会計年度 %@ · 設定 › 会計年度と締め</translation>
    </message>
    <message>
        <source>New fiscal year · %@</source>
        <translation>新しい会計年度 · %@</translation>
    </message>
    <message>
        <source>New fiscal year · %@ · the balance starts again at 0</source>
        <translation>新しい会計年度 · %@ · 残高は 0 から始まります</translation>
    </message>
    <message>
        <source>No lines in %@. The balance didn’t move.</source>
        <translation>%@ には明細がありません。残高は変わっていません。</translation>
    </message>
    <message>
        <source>Opening balance · %@</source>
        <translation>期首残高 · %@</translation>
    </message>
    <message>
        <source>Profit of the fiscal year that ended %@ · added on %@</source>
        <translation>%@ に終了した会計年度の利益 · %@ に加算</translation>
    </message>
    <message>
        <source>Since fiscal year start · %@</source>
        <translation>会計年度の初めから · %@</translation>
    </message>
    <message>
        <source>Profit of every fiscal year before %@, worked out from income and expenses · included in the opening</source>
        <translation>%@ より前の全会計年度の利益(収益と費用から算出)· 期首残高に含まれます</translation>
    </message>
    <message>
        <source>%@ balance</source>
        <translation>%@ 残高</translation>
    </message>
    <message>
        <source>%@ can still be booked on its own.</source>
        <translation>%@ は個別に計上できます。</translation>
    </message>
    <message>
        <source>%@ has no rate for %@, so it isn’t converted</source>
        <translation>%@ には %@ 時点のレートがないため、換算されません</translation>
    </message>
    <message>
        <source>%@ have no rate for %@, so they aren’t converted</source>
        <translation>%@ には %@ 時点のレートがないため、換算されません</translation>
    </message>
    <message>
        <source>%@ left out · no %@ rate</source>
        <translation>%@ を除外 · %@ 時点のレートなし</translation>
    </message>
    <message>
        <source>%@ not converted</source>
        <translation>%@ は未換算</translation>
    </message>
    <message>
        <source>%@ only</source>
        <translation>%@ のみ</translation>
    </message>
    <message>
        <source>%@ revaluation</source>
        <translation>%@ の再評価</translation>
    </message>
    <message>
        <source>%@ waits for a rate.</source>
        <translation>%@ はレート待ちです。</translation>
    </message>
    <message>
        <source>%@ · %@ is %@</source>
        <translation>%@ · %@ は %@</translation>
    </message>
    <message>
        <source>%@ · revalued</source>
        <translation>%@ · 再評価済み</translation>
    </message>
    <message>
        <source>%@ · saved from %@</source>
        <translation>%@ · %@ から保存</translation>
    </message>
    <message>
        <source>%ld already in your books</source>
        <translation>%ld 件は帳簿に登録済み</translation>
    </message>
    <message>
        <source>%ld currencies · in %@ at %@ rates</source>
        <translation>%ld 通貨 · %@ 換算（%@ のレート）</translation>
    </message>
    <message>
        <source>%ld entries use this account (balance %@), so it can’t be deleted. Archive it instead: its history stays in your reports.</source>
        <translation>%ld 件の仕訳がこの勘定を使っているため（残高 %@）、削除できません。代わりにアーカイブしてください。履歴はレポートに残ります。</translation>
    </message>
    <message>
        <source>%ld in a closed period</source>
        <translation>%ld 件は締め済みの期間内</translation>
    </message>
    <message>
        <source>%ld left for later · no category or unticked</source>
        <translation>%ld 件は後回し · カテゴリなしまたはチェックなし</translation>
    </message>
    <message>
        <source>%ld need a category</source>
        <translation>%ld 件はカテゴリが必要</translation>
    </message>
    <message>
        <source>%ld ready</source>
        <translation>%ld 件は準備完了</translation>
    </message>
    <message>
        <source>%ld rows</source>
        <translation>%ld 行</translation>
    </message>
    <message>
        <source>%ld rows have no readable date or amount and will be skipped: %@</source>
        <translation>%ld 行は読み取れる日付または金額がないため、スキップされます：%@</translation>
    </message>
    <message>
        <source>%ld skipped · already in your books</source>
        <translation>%ld 件をスキップ · 帳簿に登録済み</translation>
    </message>
    <message>
        <source>%ld skipped · in a closed period</source>
        <translation>%ld 件をスキップ · 締め済みの期間内</translation>
    </message>
    <message>
        <source>%ld transactions added to %@</source>
        <translation>%2$@ に %1$ld 件の取引を追加しました</translation>
    </message>
    <message>
        <source>1 entry uses this account (balance %@), so it can’t be deleted. Archive it instead: its history stays in your reports.</source>
        <translation>1 件の仕訳がこの勘定を使っているため（残高 %@）、削除できません。代わりにアーカイブしてください。履歴はレポートに残ります。</translation>
    </message>
    <message>
        <source>1 row</source>
        <translation>1 行</translation>
    </message>
    <message>
        <source>1 row has no readable date or amount and will be skipped: %@</source>
        <translation>1 行は読み取れる日付または金額がないため、スキップされます：%@</translation>
    </message>
    <message>
        <source>1 transaction added to %@</source>
        <translation>%@ に 1 件の取引を追加しました</translation>
    </message>
    <message>
        <source>1030</source>
        <translation>1030</translation>
    </message>
    <message>
        <source>A CSV or Excel file downloaded from your bank’s website.</source>
        <translation>銀行のウェブサイトからダウンロードした CSV または Excel ファイル。</translation>
    </message>
    <message>
        <source>A card in credit stays under Cards: this amount isn’t added to Cash.</source>
        <translation>貸方残高のカードはカードの下に残ります。この金額は現金に加算されません。</translation>
    </message>
    <message>
        <source>A multi-currency wallet (Wise, Revolut) can hold several.</source>
        <translation>複数通貨のウォレット（Wise、Revolut）は複数の通貨を持てます。</translation>
    </message>
    <message>
        <source>Add rule</source>
        <translation>ルールを追加</translation>
    </message>
    <message>
        <source>All %ld</source>
        <translation>すべて %ld</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>すべてのファイル</translation>
    </message>
    <message>
        <source>Already in your books · %@</source>
        <translation>帳簿に登録済み · %@</translation>
    </message>
    <message>
        <source>Always use %@ for descriptions containing</source>
        <translation>次を含む内容には常に %@ を使う</translation>
    </message>
    <message>
        <source>Amounts</source>
        <translation>金額</translation>
    </message>
    <message>
        <source>An import is one change. Undo it from the result or from Activity.</source>
        <translation>取り込みは 1 つの変更です。結果またはアクティビティから取り消せます。</translation>
    </message>
    <message>
        <source>Balance (check only)</source>
        <translation>残高（確認のみ）</translation>
    </message>
    <message>
        <source>Balance check: the file ends at %@ on %@, and so does %@ on that day. They match.</source>
        <translation>残高チェック：ファイルは %2$@ 時点で %1$@ で終わり、%3$@ もその日は同額です。一致しています。</translation>
    </message>
    <message>
        <source>Balance check: the file ends at %@ on %@, but %@ shows %@ on that day. Reconcile to find the difference.</source>
        <translation>残高チェック：ファイルは %2$@ 時点で %1$@ で終わりますが、%3$@ のその日の残高は %4$@ です。照合して差額を見つけてください。</translation>
    </message>
    <message>
        <source>Bank and cash</source>
        <translation>銀行と現金</translation>
    </message>
    <message>
        <source>Bank and cash are assets in Cash and bank. A card is a liability in Credit cards, shown as owed.</source>
        <translation>銀行と現金は「現金および預金」の資産です。カードは「クレジットカード」の負債で、未払いとして表示されます。</translation>
    </message>
    <message>
        <source>Bank import</source>
        <translation>銀行取り込み</translation>
    </message>
    <message>
        <source>Banking lists the accounts your money sits in, with their balances in every currency. Add one, then import its statements to bring in what happened.</source>
        <translation>銀行には、お金がある口座がすべての通貨の残高とともに表示されます。口座を追加し、その明細書を取り込んで取引を反映しましょう。</translation>
    </message>
    <message>
        <source>Book %@ revaluation</source>
        <translation>%@ の再評価を計上</translation>
    </message>
    <message>
        <source>Book revaluation</source>
        <translation>再評価を計上</translation>
    </message>
    <message>
        <source>Booked %@ to %@ on %@.</source>
        <translation>%3$@ に %1$@ を %2$@ に計上しました。</translation>
    </message>
    <message>
        <source>Booked the %@ revaluation · %@ · %@</source>
        <translation>%@ の再評価を計上しました · %@ · %@</translation>
    </message>
    <message>
        <source>Booked · %@</source>
        <translation>計上済み · %@</translation>
    </message>
    <message>
        <source>Bring in transactions from a statement file. Rules pick the category; Kelvo also learns from what you chose before.</source>
        <translation>明細書ファイルから取引を取り込みます。ルールがカテゴリを選び、Kelvo は以前の選択からも学習します。</translation>
    </message>
    <message>
        <source>By currency</source>
        <translation>通貨別</translation>
    </message>
    <message>
        <source>CATEGORY</source>
        <translation>カテゴリ</translation>
    </message>
    <message>
        <source>COLUMN IN THE FILE</source>
        <translation>ファイルの列</translation>
    </message>
    <message>
        <source>CONTACT</source>
        <translation>取引先</translation>
    </message>
    <message>
        <source>Cards</source>
        <translation>カード</translation>
    </message>
    <message>
        <source>Cards are listed apart from Cash: what you owe is shown as owed, never as a minus sign, and isn’t taken off Cash.</source>
        <translation>カードは現金とは別に表示されます。支払うべき金額はマイナス記号ではなく未払いとして表示され、現金からは差し引かれません。</translation>
    </message>
    <message>
        <source>Changed by you</source>
        <translation>あなたが変更</translation>
    </message>
    <message>
        <source>Checked in order. The first rule whose text appears in the description wins.</source>
        <translation>順番に確認されます。内容にテキストが含まれる最初のルールが適用されます。</translation>
    </message>
    <message>
        <source>Choose a bank account</source>
        <translation>銀行口座を選択</translation>
    </message>
    <message>
        <source>Choose a category.</source>
        <translation>カテゴリを選んでください。</translation>
    </message>
    <message>
        <source>Choose a category…</source>
        <translation>カテゴリを選択…</translation>
    </message>
    <message>
        <source>Choose a statement (CSV or Excel) downloaded from your bank’s website</source>
        <translation>銀行のウェブサイトからダウンロードした明細書（CSV または Excel）を選んでください</translation>
    </message>
    <message>
        <source>Choose file…</source>
        <translation>ファイルを選択…</translation>
    </message>
    <message>
        <source>Choose the date, description and amount columns</source>
        <translation>日付、内容、金額の列を選んでください</translation>
    </message>
    <message>
        <source>Column %ld</source>
        <translation>列 %ld</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>列</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>続ける</translation>
    </message>
    <message>
        <source>Couldn’t book the revaluation</source>
        <translation>再評価を計上できませんでした</translation>
    </message>
    <message>
        <source>Couldn’t import the statement</source>
        <translation>明細書を取り込めませんでした</translation>
    </message>
    <message>
        <source>Couldn’t read the file</source>
        <translation>ファイルを読み取れませんでした</translation>
    </message>
    <message>
        <source>Couldn’t save</source>
        <translation>保存できませんでした</translation>
    </message>
    <message>
        <source>Dates</source>
        <translation>日付</translation>
    </message>
    <message>
        <source>Delete rule</source>
        <translation>ルールを削除</translation>
    </message>
    <message>
        <source>Delete rule %ld?</source>
        <translation>ルール %ld を削除しますか？</translation>
    </message>
    <message>
        <source>Detect again</source>
        <translation>もう一度検出</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>Download it from your bank’s website. Kelvo remembers the columns for each account.</source>
        <translation>銀行のウェブサイトからダウンロードしてください。Kelvo は口座ごとに列を記憶します。</translation>
    </message>
    <message>
        <source>Drop a CSV or Excel statement here</source>
        <translation>CSV または Excel の明細書をここにドロップ</translation>
    </message>
    <message>
        <source>Exchange gain/loss</source>
        <translation>為替差損益</translation>
    </message>
    <message>
        <source>FIRST ROWS</source>
        <translation>最初の行</translation>
    </message>
    <message>
        <source>FX · %@</source>
        <translation>為替 · %@</translation>
    </message>
    <message>
        <source>File</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>First row is a header</source>
        <translation>最初の行は見出し</translation>
    </message>
    <message>
        <source>Foreign-currency activity</source>
        <translation>外貨建ての取引</translation>
    </message>
    <message>
        <source>Found dates, descriptions and amounts in %ld of %ld rows</source>
        <translation>%2$ld 行中 %1$ld 行で日付、内容、金額が見つかりました</translation>
    </message>
    <message>
        <source>From your rule</source>
        <translation>ルールによる</translation>
    </message>
    <message>
        <source>Hidden from pickers and from Banking; kept in reports.</source>
        <translation>選択肢と銀行画面には表示されず、レポートには残ります。</translation>
    </message>
    <message>
        <source>Import %ld transactions</source>
        <translation>%ld 件の取引を取り込む</translation>
    </message>
    <message>
        <source>Import 1 transaction</source>
        <translation>1 件の取引を取り込む</translation>
    </message>
    <message>
        <source>Import a statement</source>
        <translation>明細書を取り込む</translation>
    </message>
    <message>
        <source>Import statement</source>
        <translation>明細書を取り込む</translation>
    </message>
    <message>
        <source>Importing %ld of %ld</source>
        <translation>%2$ld 件中 %1$ld 件を取り込み</translation>
    </message>
    <message>
        <source>Imports stop using it. Past entries don’t change.</source>
        <translation>今後の取り込みでは使われません。過去の仕訳は変わりません。</translation>
    </message>
    <message>
        <source>Import…</source>
        <translation>取り込む…</translation>
    </message>
    <message>
        <source>In %@</source>
        <translation>入金 %@</translation>
    </message>
    <message>
        <source>In a closed period</source>
        <translation>締め済みの期間内</translation>
    </message>
    <message>
        <source>In a closed period · books closed through %@</source>
        <translation>締め済みの期間内 · 帳簿は %@ まで締め済み</translation>
    </message>
    <message>
        <source>In credit on the card</source>
        <translation>カードの貸方残高</translation>
    </message>
    <message>
        <source>In credit: you paid more than you spent</source>
        <translation>貸方残高：使った額より多く支払いました</translation>
    </message>
    <message>
        <source>In or out of the amount</source>
        <translation>金額の符号で入出金</translation>
    </message>
    <message>
        <source>Kelvo couldn’t find any rows in it. Check it’s the statement as CSV or Excel.</source>
        <translation>ファイルに行が見つかりませんでした。CSV または Excel の明細書か確認してください。</translation>
    </message>
    <message>
        <source>Kelvo reads CSV and Excel files. Download the statement from your bank as one of those and try again.</source>
        <translation>Kelvo は CSV と Excel ファイルを読み取れます。銀行からいずれかの形式で明細書をダウンロードして、もう一度お試しください。</translation>
    </message>
    <message>
        <source>Kelvo remembers these choices for %@.</source>
        <translation>Kelvo は %@ 用にこの設定を記憶します。</translation>
    </message>
    <message>
        <source>Last import %@</source>
        <translation>前回の取り込み %@</translation>
    </message>
    <message>
        <source>Like %ld past entries</source>
        <translation>過去の仕訳 %ld 件と同様</translation>
    </message>
    <message>
        <source>Like 1 past entry</source>
        <translation>過去の仕訳 1 件と同様</translation>
    </message>
    <message>
        <source>Mark as bank</source>
        <translation>銀行として設定</translation>
    </message>
    <message>
        <source>Minus means money in</source>
        <translation>マイナスは入金</translation>
    </message>
    <message>
        <source>Minus means money out</source>
        <translation>マイナスは出金</translation>
    </message>
    <message>
        <source>Money in</source>
        <translation>入金</translation>
    </message>
    <message>
        <source>Money in and out are separate columns</source>
        <translation>入金と出金が別の列</translation>
    </message>
    <message>
        <source>Money out</source>
        <translation>出金</translation>
    </message>
    <message>
        <source>Net gain %@ → %@</source>
        <translation>純利益 %@ → %@</translation>
    </message>
    <message>
        <source>Net loss %@ → %@</source>
        <translation>純損失 %@ → %@</translation>
    </message>
    <message>
        <source>Never used</source>
        <translation>未使用</translation>
    </message>
    <message>
        <source>New</source>
        <translation>新規</translation>
    </message>
    <message>
        <source>New bank account</source>
        <translation>新しい銀行口座</translation>
    </message>
    <message>
        <source>No %@ rate</source>
        <translation>%@ のレートなし</translation>
    </message>
    <message>
        <source>No bank, cash or card accounts yet</source>
        <translation>銀行、現金、カードの勘定はまだありません</translation>
    </message>
    <message>
        <source>No date in this file could be read with these choices. Check which column holds the date and how it is written.</source>
        <translation>この設定ではファイルの日付を 1 つも読み取れませんでした。日付がどの列にあり、どう書かれているか確認してください。</translation>
    </message>
    <message>
        <source>No rate</source>
        <translation>レートなし</translation>
    </message>
    <message>
        <source>No rate for %@</source>
        <translation>%@ 時点のレートなし</translation>
    </message>
    <message>
        <source>No rules yet. Tick “Always use this” while reviewing an import, or add one here.</source>
        <translation>ルールはまだありません。取り込みの確認中に「常にこれを使う」にチェックするか、ここで追加してください。</translation>
    </message>
    <message>
        <source>No statement imported yet</source>
        <translation>明細書はまだ取り込まれていません</translation>
    </message>
    <message>
        <source>None of the %ld dates match this order.</source>
        <translation>%ld 件の日付のどれもこの順序に合いません。</translation>
    </message>
    <message>
        <source>Nothing to pay</source>
        <translation>支払いなし</translation>
    </message>
    <message>
        <source>Nothing to review until dates can be read.</source>
        <translation>日付を読み取れるまで確認するものはありません。</translation>
    </message>
    <message>
        <source>Or mark an account you already have · asset accounts in Cash and bank</source>
        <translation>または既存の勘定を設定 · 「現金および預金」の資産勘定</translation>
    </message>
    <message>
        <source>Out %@</source>
        <translation>出金 %@</translation>
    </message>
    <message>
        <source>Owed on the card</source>
        <translation>カードの未払い額</translation>
    </message>
    <message>
        <source>Paid to the card beyond what was spent</source>
        <translation>使った額を超えてカードに支払った額</translation>
    </message>
    <message>
        <source>Rates</source>
        <translation>レート</translation>
    </message>
    <message>
        <source>Reading the file…</source>
        <translation>ファイルを読み取り中…</translation>
    </message>
    <message>
        <source>Reconcile %@</source>
        <translation>%@ を照合</translation>
    </message>
    <message>
        <source>Reconciled through %@</source>
        <translation>%@ まで照合済み</translation>
    </message>
    <message>
        <source>Record a payment to this card →</source>
        <translation>このカードへの支払いを記録 →</translation>
    </message>
    <message>
        <source>Removing a currency it still holds isn’t possible (%@).</source>
        <translation>まだ保有している通貨は削除できません（%@）。</translation>
    </message>
    <message>
        <source>Review %ld rows</source>
        <translation>%ld 行を確認</translation>
    </message>
    <message>
        <source>Review 1 row</source>
        <translation>1 行を確認</translation>
    </message>
    <message>
        <source>Rules</source>
        <translation>ルール</translation>
    </message>
    <message>
        <source>Save rule</source>
        <translation>ルールを保存</translation>
    </message>
    <message>
        <source>Set %@ rate…</source>
        <translation>%@ のレートを設定…</translation>
    </message>
    <message>
        <source>Set rates…</source>
        <translation>レートを設定…</translation>
    </message>
    <message>
        <source>Set rate…</source>
        <translation>レートを設定…</translation>
    </message>
    <message>
        <source>Show all %ld</source>
        <translation>%ld 件すべて表示</translation>
    </message>
    <message>
        <source>Show the latest %ld</source>
        <translation>最新の %ld 件を表示</translation>
    </message>
    <message>
        <source>Skip this column</source>
        <translation>この列をスキップ</translation>
    </message>
    <message>
        <source>Spent since last payment</source>
        <translation>前回の支払い以降の利用額</translation>
    </message>
    <message>
        <source>Statement imported</source>
        <translation>明細書を取り込みました</translation>
    </message>
    <message>
        <source>Statements</source>
        <translation>明細書</translation>
    </message>
    <message>
        <source>The choices saved from your %@ import</source>
        <translation>%@ の取り込みで保存した設定</translation>
    </message>
    <message>
        <source>The saved choices</source>
        <translation>保存した設定</translation>
    </message>
    <message>
        <source>These choices</source>
        <translation>この設定</translation>
    </message>
    <message>
        <source>These choices read 0 of %ld rows</source>
        <translation>この設定では %ld 行中 0 行しか読み取れません</translation>
    </message>
    <message>
        <source>They can be imported again; the rows already added are recognised.</source>
        <translation>もう一度取り込めます。追加済みの行は認識されます。</translation>
    </message>
    <message>
        <source>This file holds more than Kelvo can read at once</source>
        <translation>このファイルには Kelvo が一度に読み取れる以上のデータがあります</translation>
    </message>
    <message>
        <source>This file is too large</source>
        <translation>このファイルは大きすぎます</translation>
    </message>
    <message>
        <source>This file looks empty</source>
        <translation>このファイルは空のようです</translation>
    </message>
    <message>
        <source>This file writes dates as %@ (%@). %@ expect %@, so no date could be read.</source>
        <translation>このファイルの日付は %@（%@）の形式です。%@ は %@ の形式を想定しているため、日付を読み取れませんでした。</translation>
    </message>
    <message>
        <source>This isn’t an Excel workbook Kelvo can read. Save it as .xlsx or CSV and try again.</source>
        <translation>Kelvo が読み取れる Excel ブックではありません。.xlsx または CSV で保存して、もう一度お試しください。</translation>
    </message>
    <message>
        <source>To bring in its history, import a statement after adding it.</source>
        <translation>履歴を反映するには、追加後に明細書を取り込んでください。</translation>
    </message>
    <message>
        <source>Total cash</source>
        <translation>現金合計</translation>
    </message>
    <message>
        <source>Type the text to match and choose a category.</source>
        <translation>照合するテキストを入力し、カテゴリを選んでください。</translation>
    </message>
    <message>
        <source>Type the text to match.</source>
        <translation>照合するテキストを入力してください。</translation>
    </message>
    <message>
        <source>USE AS</source>
        <translation>用途</translation>
    </message>
    <message>
        <source>USED</source>
        <translation>使用数</translation>
    </message>
    <message>
        <source>Undo import</source>
        <translation>取り込みを取り消す</translation>
    </message>
    <message>
        <source>Unrealized FX · %@</source>
        <translation>未実現為替差損益 · %@</translation>
    </message>
    <message>
        <source>Use %@ · reads %ld rows</source>
        <translation>%@ を使う · %ld 行を読み取れます</translation>
    </message>
    <message>
        <source>Used with this contact before</source>
        <translation>この取引先で以前使用</translation>
    </message>
    <message>
        <source>View entry</source>
        <translation>仕訳を表示</translation>
    </message>
    <message>
        <source>View ledger</source>
        <translation>元帳を表示</translation>
    </message>
    <message>
        <source>WHEN THE DESCRIPTION CONTAINS</source>
        <translation>内容に次を含む場合</translation>
    </message>
    <message>
        <source>What you will pay to the card issuer</source>
        <translation>カード発行会社に支払う金額</translation>
    </message>
    <message>
        <source>Without a %@ rate for %@, %@ is left out of Cash and can’t be revalued.</source>
        <translation>%@ 時点の %@ のレートがないため、%@ は現金に含まれず、再評価できません。</translation>
    </message>
    <message>
        <source>Your saved choices for %@ read 0 of %ld rows</source>
        <translation>%@ の保存済みの設定では %ld 行中 0 行しか読み取れません</translation>
    </message>
    <message>
        <source>at %@</source>
        <translation>%@ で</translation>
    </message>
    <message>
        <source>at %@ rates</source>
        <translation>%@ のレート</translation>
    </message>
    <message>
        <source>booked</source>
        <translation>計上済み</translation>
    </message>
    <message>
        <source>e.g. AWS</source>
        <translation>例：AWS</translation>
    </message>
    <message>
        <source>e.g. Mercury Checking</source>
        <translation>例：Mercury 当座預金</translation>
    </message>
    <message>
        <source>last entry %@</source>
        <translation>最終仕訳 %@</translation>
    </message>
    <message>
        <source>last import %@ (%@)</source>
        <translation>前回の取り込み %@（%@）</translation>
    </message>
    <message>
        <source>no entry yet</source>
        <translation>仕訳はまだありません</translation>
    </message>
    <message>
        <source>no import yet</source>
        <translation>取り込みはまだありません</translation>
    </message>
    <message>
        <source>no rate</source>
        <translation>レートなし</translation>
    </message>
    <message>
        <source>not converted</source>
        <translation>未換算</translation>
    </message>
    <message>
        <source>not counted</source>
        <translation>対象外</translation>
    </message>
    <message>
        <source>now worth %@ at %@</source>
        <translation>現在 %@（%@）</translation>
    </message>
    <message>
        <source>on the books at %@</source>
        <translation>帳簿上 %@</translation>
    </message>
    <message>
        <source>saved as a rule</source>
        <translation>ルールとして保存済み</translation>
    </message>
    <message>
        <source>“%@”: imports stop using it. Past entries don’t change.</source>
        <translation>「%@」：今後の取り込みでは使われません。過去の仕訳は変わりません。</translation>
    </message>
    <message>
        <source>Brand</source>
        <translation>ブランド</translation>
    </message>
    <message>
        <source>Couldn’t change the brand</source>
        <translation>ブランドを変更できませんでした</translation>
    </message>
    <message>
        <source>Couldn’t change the language</source>
        <translation>言語を変更できませんでした</translation>
    </message>
    <message>
        <source>Customer’s · %@</source>
        <translation>顧客の言語 · %@</translation>
    </message>
    <message>
        <source>%@ at %@</source>
        <translation>%@（%@）</translation>
    </message>
    <message>
        <source>%@ hasn’t started</source>
        <translation>%@はまだ始まっていません</translation>
    </message>
    <message>
        <source>%@ only holds %ld voided entries. They don’t count in balances and stay visible, crossed out, in Transactions (Show voided).</source>
        <translation>%@には無効にした仕訳が%ld件あるだけです。残高には含まれず、取引に取り消し線付きで表示されます（無効を表示）。</translation>
    </message>
    <message>
        <source>%@ only holds 1 voided entry. It doesn’t count in balances and stays visible, crossed out, in Transactions (Show voided).</source>
        <translation>%@には無効にした仕訳が1件あるだけです。残高には含まれず、取引に取り消し線付きで表示されます（無効を表示）。</translation>
    </message>
    <message>
        <source>%@ only holds voided entries. They stay visible, crossed out, and don’t count in totals or balances.</source>
        <translation>%@には無効にした仕訳しかありません。取り消し線付きで表示され、合計にも残高にも含まれません。</translation>
    </message>
    <message>
        <source>%ld entries match “%@”.</source>
        <translation>%ld件の仕訳が「%@」に一致します。</translation>
    </message>
    <message>
        <source>%ld lines</source>
        <translation>%ld行</translation>
    </message>
    <message>
        <source>%ld of %ld accounts match · %ld hidden</source>
        <translation>%ld / %ld 勘定が一致 · %ld件非表示</translation>
    </message>
    <message>
        <source>%ld of %ld entries</source>
        <translation>%ld / %ld件</translation>
    </message>
    <message>
        <source>%ld of %ld lines match “%@”</source>
        <translation>%ld / %ld 行が「%@」に一致</translation>
    </message>
    <message>
        <source>%ld voided</source>
        <translation>無効 %ld件</translation>
    </message>
    <message>
        <source>%ld voided entries</source>
        <translation>無効にした仕訳 %ld件</translation>
    </message>
    <message>
        <source>1 entry matches “%@”.</source>
        <translation>「%@」に一致する仕訳が1件あります。</translation>
    </message>
    <message>
        <source>1 line</source>
        <translation>1行</translation>
    </message>
    <message>
        <source>1 voided</source>
        <translation>無効 1件</translation>
    </message>
    <message>
        <source>1 voided entry</source>
        <translation>無効にした仕訳 1件</translation>
    </message>
    <message>
        <source>A search looks through all dates</source>
        <translation>検索はすべての日付が対象です</translation>
    </message>
    <message>
        <source>Added by</source>
        <translation>追加した人</translation>
    </message>
    <message>
        <source>Adjust accounts with debits and credits, no cash</source>
        <translation>借方と貸方で勘定を調整（現金の動きなし）</translation>
    </message>
    <message>
        <source>All accounts</source>
        <translation>すべての勘定</translation>
    </message>
    <message>
        <source>Asset account · normal balance is debit</source>
        <translation>資産勘定 · 通常残高は借方</translation>
    </message>
    <message>
        <source>Balances count every line of the account, matching or not.</source>
        <translation>残高には一致しない行も含め、勘定のすべての行が含まれます。</translation>
    </message>
    <message>
        <source>Bank deposit</source>
        <translation>銀行入金</translation>
    </message>
    <message>
        <source>Bank withdrawal</source>
        <translation>銀行出金</translation>
    </message>
    <message>
        <source>Between two of your accounts</source>
        <translation>2つの口座間</translation>
    </message>
    <message>
        <source>Books closed through %@. These lines can’t change. To correct one, reopen the period in Settings › Fiscal year &amp; closing, or post an adjustment in an open month.</source>
        <translation>帳簿は%@まで締められています。これらの行は変更できません。修正するには、設定 › 会計年度と締めで期間を再開するか、締めていない月に調整仕訳を記帳してください。</translation>
    </message>
    <message>
        <source>Changed by</source>
        <translation>変更した人</translation>
    </message>
    <message>
        <source>Closed</source>
        <translation>締め済み</translation>
    </message>
    <message>
        <source>Closed through %@</source>
        <translation>%@まで締め済み</translation>
    </message>
    <message>
        <source>Closing · %@</source>
        <translation>期末 · %@</translation>
    </message>
    <message>
        <source>Cr</source>
        <translation>貸</translation>
    </message>
    <message>
        <source>Credits [ledger]</source>
        <translation>貸方</translation>
    </message>
    <message>
        <source>Credits · matching</source>
        <translation>貸方 · 一致分</translation>
    </message>
    <message>
        <source>Debits = credits</source>
        <translation>借方 = 貸方</translation>
    </message>
    <message>
        <source>Debits [ledger]</source>
        <translation>借方</translation>
    </message>
    <message>
        <source>Debits · matching</source>
        <translation>借方 · 一致分</translation>
    </message>
    <message>
        <source>Difference %@</source>
        <translation>差額 %@</translation>
    </message>
    <message>
        <source>Dr</source>
        <translation>借</translation>
    </message>
    <message>
        <source>Dr %@</source>
        <translation>借 %@</translation>
    </message>
    <message>
        <source>Drafted by %@</source>
        <translation>%@が下書き</translation>
    </message>
    <message>
        <source>Earnings from earlier years aren’t posted: Kelvo works them out from income and expenses, as the Trial balance and Balance sheet do, and adds them to this account here. Nothing in your books changes.</source>
        <translation>過年度の利益は記帳されていません。Kelvoが試算表や貸借対照表と同じように収益と費用から計算し、ここでこの勘定に加えています。帳簿は何も変わりません。</translation>
    </message>
    <message>
        <source>Edited</source>
        <translation>編集済み</translation>
    </message>
    <message>
        <source>Entered by hand</source>
        <translation>手入力</translation>
    </message>
    <message>
        <source>Entries on or before this date can’t be changed. Reopen in Settings.</source>
        <translation>この日付以前の仕訳は変更できません。設定で再開してください。</translation>
    </message>
    <message>
        <source>Equity account · normal balance is credit</source>
        <translation>純資産勘定 · 通常残高は貸方</translation>
    </message>
    <message>
        <source>Expense account · normal balance is debit</source>
        <translation>費用勘定 · 通常残高は借方</translation>
    </message>
    <message>
        <source>Expense accounts start again at zero on the first day of each fiscal year (%@). Earlier years’ %@ is part of equity on the Balance sheet, not of this balance.</source>
        <translation>費用勘定は各会計年度の初日（%@）にゼロから始まります。過年度の%@は貸借対照表の純資産に含まれ、この残高には含まれません。</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>書き出す…</translation>
    </message>
    <message>
        <source>Imported · %@</source>
        <translation>取り込み · %@</translation>
    </message>
    <message>
        <source>In</source>
        <translation>入金</translation>
    </message>
    <message>
        <source>Includes %@ at %@</source>
        <translation>%@を含む（%@）</translation>
    </message>
    <message>
        <source>Income account · normal balance is credit</source>
        <translation>収益勘定 · 通常残高は貸方</translation>
    </message>
    <message>
        <source>Income accounts start again at zero on the first day of each fiscal year (%@). Earlier years’ %@ is part of equity on the Balance sheet, not of this balance.</source>
        <translation>収益勘定は各会計年度の初日（%@）にゼロから始まります。過年度の%@は貸借対照表の純資産に含まれ、この残高には含まれません。</translation>
    </message>
    <message>
        <source>Journal entry</source>
        <translation>振替仕訳</translation>
    </message>
    <message>
        <source>Journal entry · moves money between accounts, no cash</source>
        <translation>振替仕訳 · 勘定間で金額を振り替え、現金の動きなし</translation>
    </message>
    <message>
        <source>Journal lines</source>
        <translation>仕訳の行</translation>
    </message>
    <message>
        <source>Journals</source>
        <translation>振替</translation>
    </message>
    <message>
        <source>Liability account · normal balance is credit</source>
        <translation>負債勘定 · 通常残高は貸方</translation>
    </message>
    <message>
        <source>Lines</source>
        <translation>行数</translation>
    </message>
    <message>
        <source>Lines dated in it will show here as they are posted.</source>
        <translation>この期間の日付の行は、記帳され次第ここに表示されます。</translation>
    </message>
    <message>
        <source>Made by %@</source>
        <translation>%@が作成</translation>
    </message>
    <message>
        <source>Matches Profit &amp; loss for %@</source>
        <translation>%@の損益計算書と一致</translation>
    </message>
    <message>
        <source>Net</source>
        <translation>差引</translation>
    </message>
    <message>
        <source>Net change</source>
        <translation>純増減</translation>
    </message>
    <message>
        <source>No entries</source>
        <translation>仕訳はありません</translation>
    </message>
    <message>
        <source>No transactions yet</source>
        <translation>まだ取引はありません</translation>
    </message>
    <message>
        <source>Not balanced</source>
        <translation>不一致</translation>
    </message>
    <message>
        <source>Nothing matches</source>
        <translation>一致するものはありません</translation>
    </message>
    <message>
        <source>Nothing was posted between %@ and %@.</source>
        <translation>%@から%@の間に記帳はありません。</translation>
    </message>
    <message>
        <source>Open in General ledger · %@</source>
        <translation>総勘定元帳で開く · %@</translation>
    </message>
    <message>
        <source>Open in Transactions</source>
        <translation>取引で開く</translation>
    </message>
    <message>
        <source>Opened from General ledger · %@, %@. Back returns there.</source>
        <translation>総勘定元帳から開きました · %@、%@。戻るとそこに戻ります。</translation>
    </message>
    <message>
        <source>Opening · %@</source>
        <translation>期首 · %@</translation>
    </message>
    <message>
        <source>Out</source>
        <translation>出金</translation>
    </message>
    <message>
        <source>Reconciled</source>
        <translation>照合済み</translation>
    </message>
    <message>
        <source>Record money in and out, or a journal entry, with New transaction (Ctrl+Shift+N).</source>
        <translation>入出金や振替仕訳は「新しい取引」（Ctrl+Shift+N）で記録します。</translation>
    </message>
    <message>
        <source>Recurring · %@</source>
        <translation>定期 · %@</translation>
    </message>
    <message>
        <source>Sale, payment received or deposit</source>
        <translation>売上、入金、預け入れ</translation>
    </message>
    <message>
        <source>Search memo, number or contact</source>
        <translation>摘要、番号、取引先を検索</translation>
    </message>
    <message>
        <source>Search memo, number, contact, account or amount</source>
        <translation>摘要、番号、取引先、勘定、金額を検索</translation>
    </message>
    <message>
        <source>Searching all dates</source>
        <translation>すべての日付を検索中</translation>
    </message>
    <message>
        <source>Show %ld more lines</source>
        <translation>さらに%ld行を表示</translation>
    </message>
    <message>
        <source>Show 1 more line</source>
        <translation>さらに1行を表示</translation>
    </message>
    <message>
        <source>Show fewer lines</source>
        <translation>行を減らして表示</translation>
    </message>
    <message>
        <source>Show voided</source>
        <translation>無効を表示</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>出所</translation>
    </message>
    <message>
        <source>Spend, bill payment or withdrawal</source>
        <translation>支出、請求書の支払い、引き出し</translation>
    </message>
    <message>
        <source>Split · %@ +%ld</source>
        <translation>分割 · %@ 他%ld</translation>
    </message>
    <message>
        <source>The search looked through every date.</source>
        <translation>すべての日付を検索しました。</translation>
    </message>
    <message>
        <source>The search looked through every date: memo, number, contact, offset account and amount.</source>
        <translation>すべての日付の摘要、番号、取引先、相手勘定、金額を検索しました。</translation>
    </message>
    <message>
        <source>Total credits</source>
        <translation>貸方合計</translation>
    </message>
    <message>
        <source>Total debits</source>
        <translation>借方合計</translation>
    </message>
    <message>
        <source>Transfer</source>
        <translation>振替</translation>
    </message>
    <message>
        <source>Try another period, account or search.</source>
        <translation>別の期間、勘定、検索語をお試しください。</translation>
    </message>
    <message>
        <source>Undo this change by %@</source>
        <translation>%@によるこの変更を取り消す</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>不明</translation>
    </message>
    <message>
        <source>Voided entries stay in the books, crossed out, and don’t count.</source>
        <translation>無効にした仕訳は取り消し線付きで帳簿に残り、集計されません。</translation>
    </message>
    <message>
        <source>Yes · statement %@</source>
        <translation>済み · 明細 %@</translation>
    </message>
    <message>
        <source>all lines</source>
        <translation>全行</translation>
    </message>
    <message>
        <source>holds %@, shown in %@ at each entry’s rate</source>
        <translation>%@を保有、仕訳ごとのレートで%@表示</translation>
    </message>
    <message>
        <source>of %@</source>
        <translation>/ %@</translation>
    </message>
    <message>
        <source>starts at zero each fiscal year</source>
        <translation>会計年度ごとにゼロから</translation>
    </message>
    <message>
        <source>Agent</source>
        <translation>エージェント</translation>
    </message>
    <message>
        <source>Ask agent</source>
        <translation>エージェントに質問</translation>
    </message>
    <message>
        <source>Export a Copy…</source>
        <translation>コピーを書き出す…</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>検索</translation>
    </message>
    <message>
        <source>Help for This Screen</source>
        <translation>この画面のヘルプ</translation>
    </message>
    <message>
        <source>Hide Sidebar</source>
        <translation>サイドバーを隠す</translation>
    </message>
    <message>
        <source>Import &amp; Merge…</source>
        <translation>読み込んで統合…</translation>
    </message>
    <message>
        <source>Import Bank Statement…</source>
        <translation>銀行明細を読み込む…</translation>
    </message>
    <message>
        <source>Kelvo Help</source>
        <translation>Kelvo ヘルプ</translation>
    </message>
    <message>
        <source>New Transaction…</source>
        <translation>新規取引…</translation>
    </message>
    <message>
        <source>New Workspace…</source>
        <translation>新規ワークスペース…</translation>
    </message>
    <message>
        <source>Open Fresh Sample Books</source>
        <translation>新しいサンプル帳簿を開く</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Redo %@</source>
        <translation>やり直す: %@</translation>
    </message>
    <message>
        <source>Search and Commands…</source>
        <translation>検索とコマンド…</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>設定…</translation>
    </message>
    <message>
        <source>Show Sidebar</source>
        <translation>サイドバーを表示</translation>
    </message>
    <message>
        <source>Switch Workspace…</source>
        <translation>ワークスペースを切り替える…</translation>
    </message>
    <message>
        <source>Undo %@</source>
        <translation>取り消す: %@</translation>
    </message>
    <message>
        <source>View</source>
        <translation>表示</translation>
    </message>
    <message>
        <source>Change…</source>
        <translation>変更…</translation>
    </message>
    <message>
        <source>The books’ fiscal year is set to start in month %ld, which doesn’t exist, so the dates to pick count the year from %@.</source>
        <translation>帳簿の会計年度は存在しない %ld 月に始まるよう設定されているため、選べる日付は %@ から年を数えます。</translation>
    </message>
    <message>
        <source>%@ in credit</source>
        <translation>%@ の貸方残高</translation>
    </message>
    <message>
        <source>%@ in progress · %ld of %ld ticked · difference %@</source>
        <translation>%1$@ 照合中 · %3$ld 件中 %2$ld 件チェック済み · 差額 %4$@</translation>
    </message>
    <message>
        <source>%@ is reconciled · %ld ticked · closing balance %@</source>
        <translation>%@ は照合済み · %ld 件チェック済み · 締め残高 %@</translation>
    </message>
    <message>
        <source>%@ is reconciled · no transactions · closing balance %@</source>
        <translation>%@ は照合済み · 取引なし · 締め残高 %@</translation>
    </message>
    <message>
        <source>%@ owed</source>
        <translation>%@ の未払い</translation>
    </message>
    <message>
        <source>%@ ticked %ld entries against the statement</source>
        <translation>%1$@ が明細書と照らして %2$ld 件の仕訳をチェックしました</translation>
    </message>
    <message>
        <source>%@ ticked %ld entries that match %@</source>
        <translation>%1$@ が %3$@ に一致する %2$ld 件の仕訳をチェックしました</translation>
    </message>
    <message>
        <source>%ld entries in the books</source>
        <translation>帳簿に %ld 件の仕訳</translation>
    </message>
    <message>
        <source>%ld left</source>
        <translation>残り %ld 件</translation>
    </message>
    <message>
        <source>%ld of %ld entries are on this statement.</source>
        <translation>%2$ld 件中 %1$ld 件の仕訳がこの明細書にあります。</translation>
    </message>
    <message>
        <source>%ld of %ld ticked</source>
        <translation>%2$ld 件中 %1$ld 件チェック済み</translation>
    </message>
    <message>
        <source>%ld statement lines have no entry</source>
        <translation>明細書の %ld 行に仕訳がありません</translation>
    </message>
    <message>
        <source>%ld statement lines have no entry (%@). They’re in the summary, ready to add.</source>
        <translation>明細書の %ld 行に仕訳がありません（%@）。サマリーから追加できます。</translation>
    </message>
    <message>
        <source>%ld statements</source>
        <translation>%ld 件の明細書</translation>
    </message>
    <message>
        <source>%ld ticked</source>
        <translation>%ld 件チェック済み</translation>
    </message>
    <message>
        <source>1 entry in the books</source>
        <translation>帳簿に 1 件の仕訳</translation>
    </message>
    <message>
        <source>1 left</source>
        <translation>残り 1 件</translation>
    </message>
    <message>
        <source>1 statement</source>
        <translation>1 件の明細書</translation>
    </message>
    <message>
        <source>1 statement line (%@ · %@ · %@) looks like %@ on %@. The summary offers to tick it.</source>
        <translation>明細書の 1 行（%1$@ · %2$@ · %3$@）は %5$@ の %4$@ に似ています。サマリーからチェックできます。</translation>
    </message>
    <message>
        <source>1 statement line has no entry</source>
        <translation>明細書の 1 行に仕訳がありません</translation>
    </message>
    <message>
        <source>1 statement line has no entry. It’s in the summary, ready to add.</source>
        <translation>明細書の 1 行に仕訳がありません。サマリーから追加できます。</translation>
    </message>
    <message>
        <source>1 statement line looks like %@</source>
        <translation>明細書の 1 行が %@ に似ています</translation>
    </message>
    <message>
        <source>A zero difference with nothing ticked can mean the ticking hasn’t started. Tick what’s on the statement, or confirm it’s empty.</source>
        <translation>何もチェックせずに差額がゼロの場合、チェックがまだ始まっていない可能性があります。明細書にあるものをチェックするか、明細書が空であることを確認してください。</translation>
    </message>
    <message>
        <source>Accounts that could be reconciled</source>
        <translation>照合できる勘定</translation>
    </message>
    <message>
        <source>Add it and it comes back dated %@, ticked.</source>
        <translation>追加すると %@ の日付でチェック済みになって戻ります。</translation>
    </message>
    <message>
        <source>Add missing transaction…</source>
        <translation>不足している取引を追加…</translation>
    </message>
    <message>
        <source>Add missing…</source>
        <translation>不足分を追加…</translation>
    </message>
    <message>
        <source>Add this line…</source>
        <translation>この行を追加…</translation>
    </message>
    <message>
        <source>Added by you</source>
        <translation>あなたが追加</translation>
    </message>
    <message>
        <source>Amount owed</source>
        <translation>未払い額</translation>
    </message>
    <message>
        <source>As typed on the statement; a minus sign if it’s overdrawn.</source>
        <translation>明細書のとおりに。当座貸越の場合はマイナス記号を付けます。</translation>
    </message>
    <message>
        <source>Can’t finish yet</source>
        <translation>まだ完了できません</translation>
    </message>
    <message>
        <source>Charge</source>
        <translation>請求</translation>
    </message>
    <message>
        <source>Charges</source>
        <translation>請求</translation>
    </message>
    <message>
        <source>Charges ticked · %ld</source>
        <translation>請求のチェック · %ld</translation>
    </message>
    <message>
        <source>Close the books through %@…</source>
        <translation>%@ まで帳簿を締める…</translation>
    </message>
    <message>
        <source>Closing balance on the statement</source>
        <translation>明細書の締め残高</translation>
    </message>
    <message>
        <source>Copy two things from the %@ statement, then tick each entry on it.</source>
        <translation>%@ の明細書から 2 つの値を写し、明細書にある仕訳を 1 件ずつチェックしてください。</translation>
    </message>
    <message>
        <source>Couldn’t discard</source>
        <translation>破棄できませんでした</translation>
    </message>
    <message>
        <source>Couldn’t reopen</source>
        <translation>再開できませんでした</translation>
    </message>
    <message>
        <source>Couldn’t start</source>
        <translation>開始できませんでした</translation>
    </message>
    <message>
        <source>Couldn’t update</source>
        <translation>更新できませんでした</translation>
    </message>
    <message>
        <source>Covers %@ – %@</source>
        <translation>対象 %@ – %@</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>差額</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>破棄</translation>
    </message>
    <message>
        <source>Discard this reconciliation?</source>
        <translation>この照合を破棄しますか？</translation>
    </message>
    <message>
        <source>Discard…</source>
        <translation>破棄…</translation>
    </message>
    <message>
        <source>Everything is ticked</source>
        <translation>すべてチェック済み</translation>
    </message>
    <message>
        <source>Everything matches the statement.</source>
        <translation>すべて明細書と一致しています。</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>Finish reconciliation</source>
        <translation>照合を完了</translation>
    </message>
    <message>
        <source>Finish unlocks when the difference is %@. %@ to go.</source>
        <translation>差額が %@ になると完了できます。あと %@ です。</translation>
    </message>
    <message>
        <source>Finished %@. These ticks are locked; to change one, reopen %@ below.</source>
        <translation>%@ に完了しました。これらのチェックはロックされています。変更するには、下で %@ を再開してください。</translation>
    </message>
    <message>
        <source>First statement · %@</source>
        <translation>最初の明細書 · %@</translation>
    </message>
    <message>
        <source>From %@</source>
        <translation>%@ から</translation>
    </message>
    <message>
        <source>From earlier statements</source>
        <translation>以前の明細書から</translation>
    </message>
    <message>
        <source>History · %@</source>
        <translation>履歴 · %@</translation>
    </message>
    <message>
        <source>If both are on your statement, tick them.</source>
        <translation>両方が明細書にあれば、チェックしてください。</translation>
    </message>
    <message>
        <source>If it’s on your statement, tick it.</source>
        <translation>明細書にあれば、チェックしてください。</translation>
    </message>
    <message>
        <source>If the statement shows interest, a fee or a charge you haven’t recorded, add it. Check the statement balance for a typo too.</source>
        <translation>明細書に利息、手数料、未記録の請求があれば追加してください。明細書の残高の入力ミスも確認してください。</translation>
    </message>
    <message>
        <source>In progress · %ld of %ld ticked</source>
        <translation>照合中 · %2$ld 件中 %1$ld 件チェック済み</translation>
    </message>
    <message>
        <source>Its ticks are cleared. Your entries don’t change.</source>
        <translation>チェックが消去されます。仕訳は変わりません。</translation>
    </message>
    <message>
        <source>Its ticks can be changed again. Finish it again when they’re right.</source>
        <translation>チェックを再び変更できるようになります。正しくなったら、もう一度完了してください。</translation>
    </message>
    <message>
        <source>Matches the difference</source>
        <translation>差額と一致</translation>
    </message>
    <message>
        <source>Money in ticked · %ld</source>
        <translation>入金のチェック · %ld</translation>
    </message>
    <message>
        <source>Money out ticked · %ld</source>
        <translation>出金のチェック · %ld</translation>
    </message>
    <message>
        <source>My statement shows no transactions for this period and ends at %@.</source>
        <translation>この期間の明細書に取引はなく、残高は %@ で終わっています。</translation>
    </message>
    <message>
        <source>No accounts to reconcile yet</source>
        <translation>照合する勘定はまだありません</translation>
    </message>
    <message>
        <source>Not ticked</source>
        <translation>未チェック</translation>
    </message>
    <message>
        <source>Nothing here</source>
        <translation>ここには何もありません</translation>
    </message>
    <message>
        <source>Nothing in the list adds up to %@</source>
        <translation>一覧に合計が %@ になるものはありません</translation>
    </message>
    <message>
        <source>Nothing is ticked, so a zero difference doesn’t prove anything yet.</source>
        <translation>何もチェックされていないため、差額ゼロはまだ何も証明しません。</translation>
    </message>
    <message>
        <source>Nothing on this statement goes that way.</source>
        <translation>この明細書にはその方向の取引はありません。</translation>
    </message>
    <message>
        <source>Nothing ticked: %ld entries are dated in the period but none is marked as on the statement.</source>
        <translation>チェックなし: 期間内に %ld 件の仕訳がありますが、明細書にあるとして印が付いたものはありません。</translation>
    </message>
    <message>
        <source>Nothing to tick on this statement</source>
        <translation>この明細書にチェックするものはありません</translation>
    </message>
    <message>
        <source>One charge matches the difference</source>
        <translation>1 件の請求が差額と一致します</translation>
    </message>
    <message>
        <source>One entry matches the difference</source>
        <translation>1 件の仕訳が差額と一致します</translation>
    </message>
    <message>
        <source>Open Banking</source>
        <translation>銀行を開く</translation>
    </message>
    <message>
        <source>Or send the statement to your AI app: it ticks it for you to check.</source>
        <translation>または明細書を AI アプリに送ってください。確認用にチェックしてくれます。</translation>
    </message>
    <message>
        <source>Owed at the start</source>
        <translation>開始時の未払い</translation>
    </message>
    <message>
        <source>Owed at the start · %@</source>
        <translation>開始時の未払い · %@</translation>
    </message>
    <message>
        <source>Owed on the statement</source>
        <translation>明細書上の未払い</translation>
    </message>
    <message>
        <source>Payment</source>
        <translation>支払い</translation>
    </message>
    <message>
        <source>Payments</source>
        <translation>支払い</translation>
    </message>
    <message>
        <source>Payments ticked · %ld</source>
        <translation>支払いのチェック · %ld</translation>
    </message>
    <message>
        <source>Prepared by %@</source>
        <translation>%@ が準備</translation>
    </message>
    <message>
        <source>Prepared by %@ from %@.</source>
        <translation>%1$@ が %2$@ から準備しました。</translation>
    </message>
    <message>
        <source>Prepared by %@.</source>
        <translation>%@ が準備しました。</translation>
    </message>
    <message>
        <source>Ready. Finishing locks these %ld ticks.</source>
        <translation>準備完了。完了するとこれらの %ld 件のチェックがロックされます。</translation>
    </message>
    <message>
        <source>Ready. Finishing locks this tick.</source>
        <translation>準備完了。完了するとこのチェックがロックされます。</translation>
    </message>
    <message>
        <source>Ready. Finishing records an empty statement; nothing is ticked.</source>
        <translation>準備完了。完了すると空の明細書として記録されます。チェックはありません。</translation>
    </message>
    <message>
        <source>Reconcile %@ · %@</source>
        <translation>%@ を照合 · %@</translation>
    </message>
    <message>
        <source>Reconciled to %@</source>
        <translation>%@ まで照合済み</translation>
    </message>
    <message>
        <source>Reconciled to %@ · %@ is due</source>
        <translation>%@ まで照合済み · %@ が未照合</translation>
    </message>
    <message>
        <source>Reconciliation checks a bank, cash or card account against its statement. Mark an account as one, or add a new one.</source>
        <translation>照合では、銀行、現金、カードの勘定を明細書と照らし合わせます。勘定をそのように設定するか、新しく追加してください。</translation>
    </message>
    <message>
        <source>Reopen</source>
        <translation>再開</translation>
    </message>
    <message>
        <source>Reopen this reconciliation?</source>
        <translation>この照合を再開しますか？</translation>
    </message>
    <message>
        <source>Same amount, different date. If it’s the same, tick it.</source>
        <translation>金額が同じで日付が違います。同じものならチェックしてください。</translation>
    </message>
    <message>
        <source>Save for later</source>
        <translation>後で続ける</translation>
    </message>
    <message>
        <source>Saved in your books; carry on where it stopped.</source>
        <translation>帳簿に保存されています。中断したところから続けられます。</translation>
    </message>
    <message>
        <source>Search looks at the memo, the number and the amount.</source>
        <translation>検索は内容、番号、金額を対象にします。</translation>
    </message>
    <message>
        <source>Show all</source>
        <translation>すべて表示</translation>
    </message>
    <message>
        <source>Show summary</source>
        <translation>サマリーを表示</translation>
    </message>
    <message>
        <source>Split · %ld accounts</source>
        <translation>分割 · %ld 勘定</translation>
    </message>
    <message>
        <source>Start ticking</source>
        <translation>チェックを開始</translation>
    </message>
    <message>
        <source>Start · %@</source>
        <translation>開始 · %@</translation>
    </message>
    <message>
        <source>Start · opening balance</source>
        <translation>開始 · 期首残高</translation>
    </message>
    <message>
        <source>Starts from %@, the balance on %@.</source>
        <translation>%2$@ 時点の残高 %1$@ から始まります。</translation>
    </message>
    <message>
        <source>Starts from %@, the closing balance of your %@ statement.</source>
        <translation>%2$@ の明細書の締め残高 %1$@ から始まります。</translation>
    </message>
    <message>
        <source>Starts from %@.</source>
        <translation>%@ から始まります。</translation>
    </message>
    <message>
        <source>Statement</source>
        <translation>明細書</translation>
    </message>
    <message>
        <source>Statement %@</source>
        <translation>明細書 %@</translation>
    </message>
    <message>
        <source>Statement %@.</source>
        <translation>明細書 %@。</translation>
    </message>
    <message>
        <source>Statement balance</source>
        <translation>明細書の残高</translation>
    </message>
    <message>
        <source>Statement ends</source>
        <translation>明細書の終了日</translation>
    </message>
    <message>
        <source>Statement · %@</source>
        <translation>明細書 · %@</translation>
    </message>
    <message>
        <source>The books are closed through %@.</source>
        <translation>帳簿は %@ まで締められています。</translation>
    </message>
    <message>
        <source>The books aren’t closed yet.</source>
        <translation>帳簿はまだ締められていません。</translation>
    </message>
    <message>
        <source>The difference is zero. Check the ticks, then finish: finishing is yours.</source>
        <translation>差額はゼロです。チェックを確認してから完了してください。完了するかどうかはあなたが決めます。</translation>
    </message>
    <message>
        <source>The statement and the books both show no activity.</source>
        <translation>明細書にも帳簿にも取引はありません。</translation>
    </message>
    <message>
        <source>The statement is %@ above what you’ve ticked.</source>
        <translation>明細書はチェック済みより %@ 多くなっています。</translation>
    </message>
    <message>
        <source>The statement is %@ below what you’ve ticked.</source>
        <translation>明細書はチェック済みより %@ 少なくなっています。</translation>
    </message>
    <message>
        <source>The statement shows %@ less owed than you’ve ticked.</source>
        <translation>明細書の未払いはチェック済みより %@ 少なくなっています。</translation>
    </message>
    <message>
        <source>The statement shows %@ more owed than you’ve ticked.</source>
        <translation>明細書の未払いはチェック済みより %@ 多くなっています。</translation>
    </message>
    <message>
        <source>There are no entries on %@ on or before %@. If the statement shows interest or a fee, add it.</source>
        <translation>%2$@ 以前に %1$@ の仕訳はありません。明細書に利息や手数料があれば追加してください。</translation>
    </message>
    <message>
        <source>This statement</source>
        <translation>この明細書</translation>
    </message>
    <message>
        <source>Tick %@</source>
        <translation>%@ をチェック</translation>
    </message>
    <message>
        <source>Tick all</source>
        <translation>すべてチェック</translation>
    </message>
    <message>
        <source>Tick both</source>
        <translation>両方をチェック</translation>
    </message>
    <message>
        <source>Tick it</source>
        <translation>チェック</translation>
    </message>
    <message>
        <source>Tick or add what’s still missing; finishing is yours.</source>
        <translation>まだ足りないものをチェックまたは追加してください。完了するかどうかはあなたが決めます。</translation>
    </message>
    <message>
        <source>Ticked</source>
        <translation>チェック済み</translation>
    </message>
    <message>
        <source>Ticked balance</source>
        <translation>チェック済み残高</translation>
    </message>
    <message>
        <source>Ticked, owed</source>
        <translation>チェック済み、未払い</translation>
    </message>
    <message>
        <source>Transfer from %@</source>
        <translation>%@ からの振替</translation>
    </message>
    <message>
        <source>Transfer to %@</source>
        <translation>%@ への振替</translation>
    </message>
    <message>
        <source>Two entries add up to the difference</source>
        <translation>2 件の仕訳の合計が差額と一致します</translation>
    </message>
    <message>
        <source>Type the closing balance to start</source>
        <translation>開始するには締め残高を入力してください</translation>
    </message>
    <message>
        <source>Undo this reconciliation to fix its ticks</source>
        <translation>チェックを修正するためにこの照合を元に戻す</translation>
    </message>
    <message>
        <source>Untick all</source>
        <translation>すべてのチェックを外す</translation>
    </message>
    <message>
        <source>What the card says you owe. If it shows you in credit, type a minus sign.</source>
        <translation>カードに記載された未払い額です。貸方残高の場合はマイナス記号を入力してください。</translation>
    </message>
    <message>
        <source>What the card says you owe; a minus sign if you’re in credit.</source>
        <translation>カードに記載された未払い額です。貸方残高の場合はマイナス記号を付けます。</translation>
    </message>
    <message>
        <source>With nothing to tick, Finish needs your word that the statement is empty too.</source>
        <translation>チェックするものがない場合、完了するには明細書も空であることの確認が必要です。</translation>
    </message>
    <message>
        <source>Worth %@ at today’s rate (%@)</source>
        <translation>本日のレート（%2$@）で %1$@ 相当</translation>
    </message>
    <message>
        <source>You confirmed the statement shows no transactions; the entries in the period stay unticked.</source>
        <translation>明細書に取引がないことを確認しました。期間内の仕訳は未チェックのままです。</translation>
    </message>
    <message>
        <source>closing balance</source>
        <translation>締め残高</translation>
    </message>
    <message>
        <source>ends %@</source>
        <translation>%@ 終了</translation>
    </message>
    <message>
        <source>finished %@</source>
        <translation>%@ 完了</translation>
    </message>
    <message>
        <source>no transactions</source>
        <translation>取引なし</translation>
    </message>
    <message>
        <source>prepared by %@</source>
        <translation>%@ が準備</translation>
    </message>
    <message>
        <source>Search memo, number or amount</source>
        <translation>内容、番号、金額で検索</translation>
    </message>
</context>
</TS>
