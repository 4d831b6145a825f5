<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ja">
<context>
    <name>Actions</name>
    <message>
        <source>「0」ボタン</source>
        <translation>“0” button</translation>
    </message>
    <message>
        <source>「1」ボタン</source>
        <translation>“1” button</translation>
    </message>
    <message>
        <source>「2」ボタン</source>
        <translation>“2” button</translation>
    </message>
    <message>
        <source>「3」ボタン</source>
        <translation>“3” button</translation>
    </message>
    <message>
        <source>「4」ボタン</source>
        <translation>“4” button</translation>
    </message>
    <message>
        <source>「5」ボタン</source>
        <translation>“5” button</translation>
    </message>
    <message>
        <source>「6」ボタン</source>
        <translation>“6” button</translation>
    </message>
    <message>
        <source>「7」ボタン</source>
        <translation>“7” button</translation>
    </message>
    <message>
        <source>「8」ボタン</source>
        <translation>“8” button</translation>
    </message>
    <message>
        <source>「9」ボタン</source>
        <translation>“9” button</translation>
    </message>
    <message>
        <source>「-」ボタン</source>
        <translation>“-” button</translation>
    </message>
    <message>
        <source>「／」ボタン</source>
        <translation>“／” button</translation>
    </message>
    <message>
        <source>「√」ボタン</source>
        <translation>“√” button</translation>
    </message>
    <message>
        <source>「Sin」ボタン</source>
        <translation>“Sin” button</translation>
    </message>
    <message>
        <source>「Cos」ボタン</source>
        <translation>“Cos” button</translation>
    </message>
    <message>
        <source>「決定」ボタン</source>
        <translation>“OK” button</translation>
    </message>
    <message>
        <source>「CLR」ボタン</source>
        <translation>“CLR” button</translation>
    </message>
    <message>
        <source>1キー戻す</source>
        <translation>Take back one key</translation>
    </message>
    <message>
        <source>前の入力対象</source>
        <translation>Previous entry box</translation>
    </message>
    <message>
        <source>次の入力対象</source>
        <translation>Next entry box</translation>
    </message>
    <message>
        <source>元に戻す</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>やり直し</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>授業ファイルを開く…</source>
        <translation>Open lesson file…</translation>
    </message>
    <message>
        <source>次の場面</source>
        <translation>Next scene</translation>
    </message>
    <message>
        <source>前の場面</source>
        <translation>Previous scene</translation>
    </message>
    <message>
        <source>最初の場面</source>
        <translation>First scene</translation>
    </message>
    <message>
        <source>最後の場面</source>
        <translation>Last scene</translation>
    </message>
    <message>
        <source>1場面の授業ファイルとして保存…</source>
        <translation>Save as a one-scene lesson file…</translation>
    </message>
    <message>
        <source>授業ファイルに場面を追加</source>
        <translation>Add this scene to the lesson file</translation>
    </message>
    <message>
        <source>この場面を共有…</source>
        <translation>Share this scene…</translation>
    </message>
    <message>
        <source>点をすべて消す</source>
        <translation>Clear all points</translation>
    </message>
    <message>
        <source>拡大</source>
        <translation>Zoom in</translation>
    </message>
    <message>
        <source>縮小</source>
        <translation>Zoom out</translation>
    </message>
    <message>
        <source>等倍（100%）</source>
        <translation>Actual size (100%)</translation>
    </message>
    <message>
        <source>この変換のあとに続ける</source>
        <translation>Follow with another transformation</translation>
    </message>
    <message>
        <source>続けるのをやめる</source>
        <translation>Stop following</translation>
    </message>
    <message>
        <source>途中式…</source>
        <translation>Working…</translation>
    </message>
    <message>
        <source>動かして見せる</source>
        <translation>Play as motion</translation>
    </message>
    <message>
        <source>逆向きに動かして見せる</source>
        <translation>Play backwards</translation>
    </message>
    <message>
        <source>図をコピー</source>
        <translation>Copy picture</translation>
    </message>
    <message>
        <source>図を保存…</source>
        <translation>Save picture…</translation>
    </message>
    <message>
        <source>変換後だけ保存…</source>
        <translation>Save the image only…</translation>
    </message>
    <message>
        <source>プリントを PDF で保存…</source>
        <translation>Save worksheet as PDF…</translation>
    </message>
    <message>
        <source>プリントを印刷…</source>
        <translation>Print worksheet…</translation>
    </message>
    <message>
        <source>キー一覧</source>
        <translation>Key list</translation>
    </message>
    <message>
        <source>English</source>
        <translation>日本語</translation>
    </message>
    <message>
        <source>原点のまわりの θ 回転…</source>
        <translation>Rotation about the origin by θ…</translation>
    </message>
    <message>
        <source>直線 y = mx に関する対称移動…</source>
        <translation>Reflection in the line y = mx…</translation>
    </message>
    <message>
        <source>x 軸に関する対称移動</source>
        <translation>Reflection in the x-axis</translation>
    </message>
    <message>
        <source>y 軸に関する対称移動</source>
        <translation>Reflection in the y-axis</translation>
    </message>
    <message>
        <source>直線 y = x に関する対称移動</source>
        <translation>Reflection in the line y = x</translation>
    </message>
    <message>
        <source>x 軸方向に k 倍…</source>
        <translation>Stretch ×k parallel to the x-axis…</translation>
    </message>
    <message>
        <source>y 軸方向に k 倍…</source>
        <translation>Stretch ×k parallel to the y-axis…</translation>
    </message>
    <message>
        <source>原点を中心とする k 倍の拡大…</source>
        <translation>Enlargement, scale factor k, centre O…</translation>
    </message>
    <message>
        <source>x 軸方向へのずれ（せん断）…</source>
        <translation>Shear parallel to the x-axis…</translation>
    </message>
    <message>
        <source>y 軸方向へのずれ（せん断）…</source>
        <translation>Shear parallel to the y-axis…</translation>
    </message>
    <message>
        <source>直線 y = mx への正射影…</source>
        <translation>Projection onto the line y = mx…</translation>
    </message>
    <message>
        <source>演習</source>
        <translation>Exercises</translation>
    </message>
</context>
<context>
    <name>Chain</name>
    <message>
        <source>変換元：%1 で移したあと</source>
        <translation>Source: after %1</translation>
    </message>
    <message>
        <source>変換後：%1 で移したあと（%2 を入力）</source>
        <translation>Image: after %1 (entering %2)</translation>
    </message>
</context>
<context>
    <name>Exercise</name>
    <message>
        <source>演習を始められません。</source>
        <translation>The exercises cannot start.</translation>
    </message>
    <message>
        <source>行列の a に x 座標、b に y 座標を入れて「決定」</source>
        <translation>Type x into the matrix entry a and y into b, then “OK”</translation>
    </message>
    <message>
        <source>行列の a, b, c, d に答えの行列を入れて「決定」</source>
        <translation>Type the answer matrix into the entries a, b, c, d, then “OK”</translation>
    </message>
    <message>
        <source>行列の a に p、b に q を入れて「決定」</source>
        <translation>Type p into the matrix entry a and q into b, then “OK”</translation>
    </message>
    <message>
        <source>行列の a, b に 2 つの固有値を入れて「決定」（重解なら同じ値を 2 回）</source>
        <translation>Type the two eigenvalues into the matrix entries a and b, then “OK” (a repeated one twice)</translation>
    </message>
    <message>
        <source>演習 %1／%2&#x3000;</source>
        <translation>Exercise %1 of %2: </translation>
    </message>
    <message>
        <source>演習 %1／%2&#x3000;&#x3000;正解 %3&#x3000;解き方 %4 回</source>
        <translation>Exercise %1 of %2    Right %3    Hints %4</translation>
    </message>
    <message>
        <source>&#x3000;整理すると&#x3000;</source>
        <translation>  Simplified: </translation>
    </message>
    <message>
        <source>解き方 1&#x3000;</source>
        <translation>Hint 1: </translation>
    </message>
    <message>
        <source>解き方 2&#x3000;</source>
        <translation>Hint 2: </translation>
    </message>
    <message>
        <source>解き方 3&#x3000;途中式</source>
        <translation>Hint 3: the working</translation>
    </message>
    <message>
        <source>完了コード&#x3000;</source>
        <translation>Completion code: </translation>
    </message>
    <message>
        <source>演習</source>
        <translation>Exercises</translation>
    </message>
    <message>
        <source>前へ</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>解き方</source>
        <translation>Hint</translation>
    </message>
    <message>
        <source>次へ</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>演習をやめる</source>
        <translation>Stop</translation>
    </message>
</context>
<context>
    <name>Facts</name>
    <message>
        <source>詳しく…</source>
        <translation>More…</translation>
    </message>
    <message>
        <source>不変直線</source>
        <translation>Invariant</translation>
    </message>
    <message>
        <source>点&#x3000;</source>
        <translation>Point </translation>
    </message>
    <message>
        <source>一次変換の性質</source>
        <translation>Properties of the transformation</translation>
    </message>
    <message>
        <source>途中式…</source>
        <translation>Working…</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>「%1」を開けません。
%2</source>
        <translation>Cannot open “%1”.
%2</translation>
    </message>
    <message>
        <source>ファイル名として使えません。</source>
        <translation>Not usable as a file name.</translation>
    </message>
    <message>
        <source>保存できません: </source>
        <translation>Cannot save: </translation>
    </message>
</context>
<context>
    <name>KeyList</name>
    <message>
        <source>キー一覧</source>
        <translation>Key list</translation>
    </message>
    <message>
        <source>操作とキー</source>
        <translation>Actions and keys</translation>
    </message>
    <message>
        <source>操作</source>
        <translation>Action</translation>
    </message>
    <message>
        <source>キー</source>
        <translation>Keys</translation>
    </message>
</context>
<context>
    <name>Layout</name>
    <message>
        <source>一次変換 開発班</source>
        <translation>Ichiji Henkan team</translation>
    </message>
    <message>
        <source>変換元←</source>
        <translation>I
N
←</translation>
    </message>
    <message>
        <source>変換後→</source>
        <translation>O
U
T
→</translation>
    </message>
    <message>
        <source>条件入力ボタン</source>
        <translation>Keypad</translation>
    </message>
    <message>
        <source>決定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>曲線の条件</source>
        <translation>The curve</translation>
    </message>
    <message>
        <source>曲線の方程式</source>
        <translation>Formula</translation>
    </message>
    <message>
        <source>終&#x3000;了</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>行列の成分</source>
        <translation>Matrix entries</translation>
    </message>
    <message>
        <source>一次変換を表す行列</source>
        <translation>The matrix</translation>
    </message>
    <message>
        <source>部品を置く</source>
        <translation>Figures</translation>
    </message>
    <message>
        <source>正三角形</source>
        <translation>Triangle</translation>
    </message>
    <message>
        <source>正方形</source>
        <translation>Square</translation>
    </message>
    <message>
        <source>ミーコ</source>
        <translation>Miko</translation>
    </message>
    <message>
        <source>曲&#x3000;線</source>
        <translation>Curve</translation>
    </message>
</context>
<context>
    <name>Lesson</name>
    <message>
        <source>授業ファイル (*.ichiji)</source>
        <translation>Lesson files (*.ichiji)</translation>
    </message>
    <message>
        <source>一次変換</source>
        <translation>Linear Transformations</translation>
    </message>
    <message>
        <source>「%1」は授業ファイルとして開けません。
%2</source>
        <translation>“%1” cannot be opened as a lesson file.
%2</translation>
    </message>
    <message>
        <source>読み込めません: </source>
        <translation>Cannot read: </translation>
    </message>
    <message>
        <source>授業ファイルを開く</source>
        <translation>Open lesson file</translation>
    </message>
    <message>
        <source>「%1」に保存できません。
%2</source>
        <translation>Cannot save to “%1”.
%2</translation>
    </message>
    <message>
        <source>授業ファイルとして保存</source>
        <translation>Save as lesson file</translation>
    </message>
</context>
<context>
    <name>Link</name>
    <message>
        <source>リンク「%1」は場面として開けません。
%2</source>
        <translation>The link “%1” cannot be opened as a scene.
%2</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>操作の一覧</source>
        <translation>Actions</translation>
    </message>
</context>
<context>
    <name>Named</name>
    <message>
        <source>行列 (%1, %2; %3, %4)</source>
        <translation>Matrix (%1, %2; %3, %4)</translation>
    </message>
    <message>
        <source>1キー戻す</source>
        <translation>Take back one key</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>この変換は作れません</source>
        <translation>This transformation cannot be made</translation>
    </message>
    <message>
        <source>この行列はキーパッドで打てません</source>
        <translation>This matrix cannot be typed on the keypad</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <source>このページのアドレスは開けません。
</source>
        <translation>This page’s address cannot be opened.
</translation>
    </message>
    <message>
        <source>授業ファイル「%1」を読み込めません。
サーバーにつながらず、この端末で前に開いたこともありません。</source>
        <translation>Cannot load the lesson file “%1”.
The server cannot be reached, and it was never opened on this device before.</translation>
    </message>
    <message>
        <source>授業ファイル「%1」を読み込めません。
%2</source>
        <translation>Cannot load the lesson file “%1”.
%2</translation>
    </message>
    <message>
        <source>ページと同じフォルダにありません（404）。</source>
        <translation>It is not in the page’s folder (404).</translation>
    </message>
    <message>
        <source>サーバーの答えは %1 でした。</source>
        <translation>The server answered %1.</translation>
    </message>
    <message>
        <source>「%1」は授業ファイルとして開けません。
%2</source>
        <translation>“%1” cannot be opened as a lesson file.
%2</translation>
    </message>
    <message>
        <source>授業ファイル「%1」に場面 %2 はありません（場面は 1 から %3 まで）。</source>
        <translation>The lesson file “%1” has no scene %2 (its scenes are 1 to %3).</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>書き込みに失敗しました</source>
        <translation>Writing failed</translation>
    </message>
    <message>
        <source>一次変換</source>
        <translation>Linear Transformations</translation>
    </message>
    <message>
        <source>行列 (%1, %2; %3, %4) のあとに</source>
        <translation>the matrix (%1, %2; %3, %4), then </translation>
    </message>
    <message>
        <source>行列 (%1, %2; %3, %4)</source>
        <translation>the matrix (%1, %2; %3, %4)</translation>
    </message>
    <message>
        <source>変換後の平面。</source>
        <translation>The transformed plane: </translation>
    </message>
    <message>
        <source>変換元（左）と変換後（右）の平面。</source>
        <translation>The source plane (left) and the transformed plane (right): </translation>
    </message>
    <message>
        <source>図は PNG、SVG、PDF のどれかで保存します。ファイル名の終わりを .png、.svg、.pdf のどれかにしてください。</source>
        <translation>A picture is saved as PNG, SVG or PDF. End the file name with .png, .svg or .pdf.</translation>
    </message>
    <message>
        <source>図を保存できませんでした（%1）。</source>
        <translation>The picture could not be saved (%1).</translation>
    </message>
    <message>
        <source>変換後だけ保存</source>
        <translation>Save the image only</translation>
    </message>
    <message>
        <source>図を保存</source>
        <translation>Save picture</translation>
    </message>
    <message>
        <source>PNG 画像 (*.png);;SVG 図 (*.svg);;PDF 文書 (*.pdf)</source>
        <translation>PNG image (*.png);;SVG drawing (*.svg);;PDF document (*.pdf)</translation>
    </message>
</context>
<context>
    <name>Serving</name>
    <message>
        <source>このプログラムのページのフォルダが見つかりません。インストールし直すか、--web-folder でフォルダを指定してください。</source>
        <translation>The folder of this program’s page cannot be found. Install the program again, or give the folder with --web-folder.</translation>
    </message>
    <message>
        <source>（自動）</source>
        <translation>(automatic)</translation>
    </message>
    <message>
        <source>ポート %1 はほかのプログラムが使っています。ほかのポートを選ぶか、「自動」にしてください。</source>
        <translation>Port %1 is in use by another program. Choose another port, or “Automatic”.</translation>
    </message>
    <message>
        <source>ポート %1 を開くことをこの PC が許しませんでした（ファイアウォールやセキュリティの設定、または 1024 より小さいポート）。ほかのポートを選んでください。</source>
        <translation>This PC did not allow port %1 to be opened (a firewall or security setting, or a port below 1024). Choose another port.</translation>
    </message>
    <message>
        <source>アドレス %1 はいまこの PC のものではありません（ネットワークが変わったかもしれません）。アドレスを選び直してください。</source>
        <translation>The address %1 is no longer this PC’s (the network may have changed). Choose the address again.</translation>
    </message>
    <message>
        <source>配信を始められませんでした（%1）。</source>
        <translation>Serving could not start (%1).</translation>
    </message>
</context>
<context>
    <name>Share</name>
    <message>
        <source>アドレスが空です</source>
        <translation>The address is empty</translation>
    </message>
    <message>
        <source>アドレスが長すぎます（%1 文字まで）</source>
        <translation>The address is too long (at most %1 characters)</translation>
    </message>
    <message>
        <source>空白や全角の文字は使えません（ブラウザのアドレス欄からコピーしてください）</source>
        <translation>Spaces and full-width characters cannot be used (copy it from the browser’s address bar)</translation>
    </message>
    <message>
        <source>「?」や「#」のついたアドレスは使えません（ページそのもののアドレスにしてください）</source>
        <translation>An address with “?” or “#” cannot be used (give the address of the page itself)</translation>
    </message>
    <message>
        <source>https:// か http:// で始まるサーバーのアドレスではありません</source>
        <translation>Not a server’s address starting with https:// or http://</translation>
    </message>
    <message>
        <source>利用者名やパスワードの入ったアドレスは使えません</source>
        <translation>An address with a user name or password cannot be used</translation>
    </message>
    <message>
        <source>リンクをコピー</source>
        <translation>Copy link</translation>
    </message>
    <message>
        <source>この場面を共有</source>
        <translation>Share this scene</translation>
    </message>
    <message>
        <source>お知らせ</source>
        <translation>Notice</translation>
    </message>
    <message>
        <source>ページのアドレス</source>
        <translation>Page address</translation>
    </message>
    <message>
        <source>設定</source>
        <translation>Set</translation>
    </message>
    <message>
        <source>この PC から配る</source>
        <translation>Serve from this PC</translation>
    </message>
    <message>
        <source>この PC のアドレス</source>
        <translation>This PC’s address</translation>
    </message>
    <message>
        <source>ポート</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>自動</source>
        <translation>Automatic</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>配信を停止</source>
        <translation>Stop serving</translation>
    </message>
    <message>
        <source>配信のようす</source>
        <translation>Serving status</translation>
    </message>
    <message>
        <source>授業ファイルも配る</source>
        <translation>Serve the lesson file too</translation>
    </message>
    <message>
        <source>配信を停止しました。</source>
        <translation>Serving stopped.</translation>
    </message>
    <message>
        <source>リンク</source>
        <translation>Link</translation>
    </message>
    <message>
        <source>この場面へのリンク</source>
        <translation>Link to this scene</translation>
    </message>
    <message>
        <source>QR コード</source>
        <translation>QR code</translation>
    </message>
    <message>
        <source>閉じる</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>このアドレスは使えません: </source>
        <translation>This address cannot be used: </translation>
    </message>
    <message>
        <source>%1（%2）</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>この PC に教室のネットワークのアドレス（192.168.… や 10.… など）が見つかりません。LAN ケーブルか Wi-Fi で教室のネットワークにつないでから、もう一度押してください。</source>
        <translation>This PC has no address on the classroom’s network (such as 192.168.… or 10.…). Connect to the classroom’s network by cable or Wi-Fi, then press again.</translation>
    </message>
    <message>
        <source>配信できません: </source>
        <translation>Cannot serve: </translation>
    </message>
    <message>
        <source>配信中: アドレス %1、ポート %2（http://%1:%2/）。生徒のタブレットをこの PC と同じネットワークにつないでください。「停止」かプログラムの終了で止まります。</source>
        <translation>Serving: address %1, port %2 (http://%1:%2/). Connect the students’ tablets to the same network as this PC. “Stop” or quitting the program ends it.</translation>
    </message>
    <message>
        <source>授業ファイル「%1」も配る（%2 番目の場面から）</source>
        <translation>Serve the lesson file “%1” too (from scene %2)</translation>
    </message>
    <message>
        <source>ページのアドレスがまだありません。学校のサーバーでこのプログラムのページを開いたときのアドレスを「ページのアドレス」に入れて「設定」を押すと、リンクと QR コードが出ます。学校のサーバーがなければ、「この PC から配る」でこの PC からページを配れます。</source>
        <translation>There is no page address yet. Put the address of this program’s page on the school’s server in “Page address” and press “Set”: the link and the QR code appear. Without a school server, “Serve from this PC” hands out the page from this PC.</translation>
    </message>
    <message>
        <source>この場面はリンクにできません: </source>
        <translation>This scene cannot be made a link: </translation>
    </message>
    <message>
        <source>リンクが長すぎて QR コードにできません。</source>
        <translation>The link is too long for a QR code.</translation>
    </message>
    <message>
        <source>生徒はこの QR コードを読み取るか、リンクを開くと、この授業ファイルのこの場面から始められます。</source>
        <translation>Students who scan this QR code or open the link start from this scene of this lesson file.</translation>
    </message>
    <message>
        <source>生徒はこの QR コードを読み取るか、リンクを開くと、この場面から始められます。</source>
        <translation>Students who scan this QR code or open the link start from this scene.</translation>
    </message>
    <message>
        <source>完了コード</source>
        <translation>Completion code</translation>
    </message>
    <message>
        <source>生徒の完了コード</source>
        <translation>A student&apos;s completion code</translation>
    </message>
    <message>
        <source>完了コードの読み</source>
        <translation>What the completion code says</translation>
    </message>
    <message>
        <source>この演習の完了コードではありません（打ち間違いか、別の演習のコードです）。</source>
        <translation>This is not a completion code of these exercises (mistyped, or a code of other exercises).</translation>
    </message>
    <message>
        <source>演習 %1 つのうち %2 つ正解、解き方を %3 回見ました。</source>
        <translation>%2 of %1 exercises right, %3 hints taken.</translation>
    </message>
    <message>
        <source>リンクには演習（%1 つ、種 %2）も入っています。どのタブレットでも同じ演習が出て、終わると完了コードが出ます。</source>
        <translation>The link also carries the exercises (%1 of them, seed %2): every tablet gets the same exercises and shows a completion code at the end.</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>一次変換</source>
        <translation>Linear Transformations</translation>
    </message>
</context>
<context>
    <name>Working</name>
    <message>
        <source>この変換のあとに続けると、行列の積の途中式がここに出ます。</source>
        <translation>Follow this transformation with another, and the working of the matrix product appears here.</translation>
    </message>
    <message>
        <source>点の像</source>
        <translation>Image of a point</translation>
    </message>
    <message>
        <source>行列の積</source>
        <translation>Matrix product</translation>
    </message>
    <message>
        <source>行列式と逆行列</source>
        <translation>Determinant and inverse</translation>
    </message>
    <message>
        <source>曲線の像</source>
        <translation>Image of the curve</translation>
    </message>
    <message>
        <source>固有値と不変直線</source>
        <translation>Eigenvalues and invariant lines</translation>
    </message>
    <message>
        <source>途中式</source>
        <translation>Working</translation>
    </message>
</context>
<context>
    <name>Worksheet</name>
    <message>
        <source>一次変換</source>
        <translation>Linear Transformations</translation>
    </message>
    <message>
        <source>年&#x3000;&#x3000;組&#x3000;&#x3000;番&#x3000;名前</source>
        <translation>Class        No.        Name</translation>
    </message>
    <message>
        <source>変換元</source>
        <translation>Source</translation>
    </message>
    <message>
        <source>変換後</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>プリントを保存できませんでした（%1）。</source>
        <translation>The worksheet could not be saved (%1).</translation>
    </message>
    <message>
        <source>プリント</source>
        <translation>Worksheet</translation>
    </message>
    <message>
        <source>PDF 文書 (*.pdf)</source>
        <translation>PDF document (*.pdf)</translation>
    </message>
    <message>
        <source>プリントを印刷</source>
        <translation>Print worksheet</translation>
    </message>
    <message>
        <source>プリンターに送れませんでした。</source>
        <translation>Could not send it to the printer.</translation>
    </message>
    <message>
        <source>この版では印刷できません。PDF に保存して印刷してください。</source>
        <translation>This version cannot print. Save it as PDF and print that.</translation>
    </message>
    <message>
        <source>プリンターが見つかりません。Windows の設定でプリンターを追加するか、PDF に保存して印刷してください。</source>
        <translation>No printer was found. Add a printer in Windows&apos; settings, or save the worksheet as a PDF and print that.</translation>
    </message>
</context>
</TS>
