<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ja">
<context>
    <name>Actions</name>
    <message>
        <source>「0」ボタン</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>「1」ボタン</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>「2」ボタン</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>「3」ボタン</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>「4」ボタン</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>「5」ボタン</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>「6」ボタン</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>「7」ボタン</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>「8」ボタン</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>「9」ボタン</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>「-」ボタン</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>「／」ボタン</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>「√」ボタン</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>「Sin」ボタン</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>「Cos」ボタン</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>「決定」ボタン</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>「CLR」ボタン</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1キー戻す</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>前の入力対象</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>次の入力対象</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>元に戻す</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>やり直し</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>授業ファイルを開く…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>次の場面</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>前の場面</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>最初の場面</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>最後の場面</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1場面の授業ファイルとして保存…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>授業ファイルに場面を追加</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>この場面を共有…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>点をすべて消す</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>拡大</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>縮小</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>等倍（100%）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>この変換のあとに続ける</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>続けるのをやめる</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>途中式…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>動かして見せる</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>逆向きに動かして見せる</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>図をコピー</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>図を保存…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>変換後だけ保存…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>プリントを PDF で保存…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>プリントを印刷…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>キー一覧</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>English</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Chain</name>
    <message>
        <source>変換元：%1 で移したあと</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>変換後：%1 で移したあと（%2 を入力）</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Facts</name>
    <message>
        <source>詳しく…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>不変直線</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>点&#x3000;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>一次変換の性質</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>途中式…</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>「%1」を開けません。
%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ファイル名として使えません。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>保存できません: </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KeyList</name>
    <message>
        <source>キー一覧</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>操作とキー</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>操作</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>キー</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Layout</name>
    <message>
        <source>一次変換 開発班</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>変換元←</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>変換後→</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>条件入力ボタン</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>決定</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>曲線の条件</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>曲線の方程式</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>終&#x3000;了</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>行列の成分</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>一次変換を表す行列</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>部品を置く</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>正三角形</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>正方形</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ミーコ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>曲&#x3000;線</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Lesson</name>
    <message>
        <source>授業ファイル (*.ichiji)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>一次変換</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>「%1」は授業ファイルとして開けません。
%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>読み込めません: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>授業ファイルを開く</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>「%1」に保存できません。
%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>授業ファイルとして保存</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Link</name>
    <message>
        <source>リンク「%1」は場面として開けません。
%2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>操作の一覧</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <source>このページのアドレスは開けません。
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>授業ファイル「%1」を読み込めません。
サーバーにつながらず、この端末で前に開いたこともありません。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>授業ファイル「%1」を読み込めません。
%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ページと同じフォルダにありません（404）。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>サーバーの答えは %1 でした。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>「%1」は授業ファイルとして開けません。
%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>授業ファイル「%1」に場面 %2 はありません（場面は 1 から %3 まで）。</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>書き込みに失敗しました</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>一次変換</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>行列 (%1, %2; %3, %4) のあとに</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>行列 (%1, %2; %3, %4)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>変換後の平面。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>変換元（左）と変換後（右）の平面。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>図は PNG、SVG、PDF のどれかで保存します。ファイル名の終わりを .png、.svg、.pdf のどれかにしてください。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>図を保存できませんでした（%1）。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>変換後だけ保存</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>図を保存</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PNG 画像 (*.png);;SVG 図 (*.svg);;PDF 文書 (*.pdf)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Serving</name>
    <message>
        <source>このプログラムのページのフォルダが見つかりません。インストールし直すか、--web-folder でフォルダを指定してください。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>（自動）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ポート %1 はほかのプログラムが使っています。ほかのポートを選ぶか、「自動」にしてください。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ポート %1 を開くことをこの PC が許しませんでした（ファイアウォールやセキュリティの設定、または 1024 より小さいポート）。ほかのポートを選んでください。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>アドレス %1 はいまこの PC のものではありません（ネットワークが変わったかもしれません）。アドレスを選び直してください。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>配信を始められませんでした（%1）。</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Share</name>
    <message>
        <source>アドレスが空です</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>アドレスが長すぎます（%1 文字まで）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>空白や全角の文字は使えません（ブラウザのアドレス欄からコピーしてください）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>「?」や「#」のついたアドレスは使えません（ページそのもののアドレスにしてください）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>https:// か http:// で始まるサーバーのアドレスではありません</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>利用者名やパスワードの入ったアドレスは使えません</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>リンクをコピー</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>この場面を共有</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>お知らせ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ページのアドレス</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>設定</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>この PC から配る</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>この PC のアドレス</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ポート</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>自動</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>停止</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>配信を停止</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>配信のようす</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>授業ファイルも配る</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>配信を停止しました。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>リンク</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>この場面へのリンク</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QR コード</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>閉じる</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>このアドレスは使えません: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1（%2）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>この PC に教室のネットワークのアドレス（192.168.… や 10.… など）が見つかりません。LAN ケーブルか Wi-Fi で教室のネットワークにつないでから、もう一度押してください。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>配信できません: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>配信中: アドレス %1、ポート %2（http://%1:%2/）。生徒のタブレットをこの PC と同じネットワークにつないでください。「停止」かプログラムの終了で止まります。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>授業ファイル「%1」も配る（%2 番目の場面から）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ページのアドレスがまだありません。学校のサーバーでこのプログラムのページを開いたときのアドレスを「ページのアドレス」に入れて「設定」を押すと、リンクと QR コードが出ます。学校のサーバーがなければ、「この PC から配る」でこの PC からページを配れます。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>この場面はリンクにできません: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>リンクが長すぎて QR コードにできません。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>生徒はこの QR コードを読み取るか、リンクを開くと、この授業ファイルのこの場面から始められます。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>生徒はこの QR コードを読み取るか、リンクを開くと、この場面から始められます。</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>一次変換</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Working</name>
    <message>
        <source>この変換のあとに続けると、行列の積の途中式がここに出ます。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>点の像</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>行列の積</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>行列式と逆行列</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>曲線の像</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>固有値と不変直線</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>途中式</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Worksheet</name>
    <message>
        <source>一次変換</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>年&#x3000;&#x3000;組&#x3000;&#x3000;番&#x3000;名前</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>変換元</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>変換後</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>プリントを保存できませんでした（%1）。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>プリント</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF 文書 (*.pdf)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>プリントを印刷</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>プリンターに送れませんでした。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>この版では印刷できません。PDF に保存して印刷してください。</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
