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
</context>
</TS>
